#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "engine/Log.h"
#include "net/online/ChatManager.h"
#include "ui/framework/PageWidgets.h"

/// Lists the latest lines of the log and of the online console. They still reach the terminal too.
class LogView : public PageWidgets {
private:
    struct Line {
        Engine::Log::Level level;
        std::string text;
        /// How often it came in a row. A line that was cut is never counted twice, as the rest may differ.
        int count = 1;
        bool isCut = false;
    };

    static constexpr std::size_t MaxLines = 40;
    /// In characters, as long as a chat line may be. A longer line keeps its start and shows that it goes on.
    static constexpr std::size_t MaxLineLength = ZelvoEngine_Chat::ChatManager::MaxContentLength;

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// A sink that notes each line and then hands it to `next`.
    Engine::Log::Sink Tee(const Engine::Log::Sink& next);
    void Note(Engine::Log::Level level, std::string_view text);
    void Render(const Line& line, const Node& row);

    Engine::Log::Sink log_;
    Engine::Log::Sink console_;
    /// Lines come from any thread.
    std::mutex mutex_;
    std::deque<Line> lines_;
    bool isStale_ = false;
};
