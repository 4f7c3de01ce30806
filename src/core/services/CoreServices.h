#pragma once

#include "core/assets/AssetManager.h"
#include "core/assets/ObjectPool.h"
#include "core/events/EventSystem.h"
#include "core/identifiers/UidGen.h"
#include "core/random/EngineRandom.h"
#include "core/random/Random.h"
#include "core/routines/ThreadSynchronizationContext.h"
#include "core/screen/InputExtend.h"
#include "core/services/GameSettings.h"
#include "core/text/AesTools.h"
#include "core/time/StopwatchTools.h"
#include "core/time/Time.h"
#include "core/time/Timer.h"

/// Every service of the core layer. Create it on the main thread, after the engine's `Runtime`.
class CoreServices {
public:
    /// Throws if the settings file is missing or malformed.
    CoreServices();

private:
    GameSettings settings_;
    AesTools saveCipher_;
    AesTools2 rankCipher_;
    ZelvoEngine::Random random_;
    EngineRandom engineRandom_;
    ZelvoEngine::Time worldTime_;
    ZelvoEngine::ThreadSynchronizationContext mainThread_;
    StopwatchTools stopwatch_;
    GameLogic::UidGenTable counters_;
    ZelvoGame::EventSystem events_;
    InputExtend input_;
    Timer timer_;
    GameTools gameTools_;
    ZelvoGame::ObjectPool pool_;
    ZelvoGame::AssetManager assets_;
};
