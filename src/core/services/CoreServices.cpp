/*
 * Builds the services in the order of their declaration, which puts `settings_` before the ciphers
 * that read it.
 */
#include "core/services/CoreServices.h"

#include "engine/Runtime.h"

using Engine::Runtime;

CoreServices::CoreServices()
    : settings_(Runtime::environment().assetFolder / GameSettings::FileName),
      saveCipher_(settings_.saveKey, settings_.saveIv),
      rankCipher_(settings_.rankIvSeedOffset),
      random_(Runtime::environment().seed),
      engineRandom_(Runtime::environment().seed) {}
