#pragma once

#include "core/AesTools.h"
#include "core/AssetManager.h"
#include "core/EngineRandom.h"
#include "core/EventSystem.h"
#include "core/GameSettings.h"
#include "core/ObjectPool.h"
#include "core/Random.h"
#include "core/StopwatchTools.h"
#include "core/ThreadSynchronizationContext.h"
#include "core/Time.h"
#include "core/Timer.h"
#include "core/UidGen.h"
#include "core/screen/InputExtend.h"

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
