/*
 * Puts itself in front of two log sinks and shows what passes through as a list. Note stores lines
 * under the mutex on whichever thread logs, and LateUpdate redraws from a copy, only when
 * something has changed. The installed sinks hold a plain pointer to this object, so OnDestroy has
 * to put the former ones back.
 */
#include "scenes/LogView.h"

#include <iostream>

#include "config/GameColor.h"
#include "core/text/Utf8.h"
#include "engine/view/Markup.h"
#include "protocol/OnlineDebug.h"
#include "ui/text/CommonText.h"

using Engine::Log::Level;

void LogView::Awake() {
    // Redirect returns the sink it replaces, so an empty one goes in first to get hold of the
    // former sink, which Tee needs.
    log_ = Engine::Log::Redirect({});
    Engine::Log::Redirect(Tee(log_));
    console_ = ZelvoEngine_Chat::Debug::Redirect({});
    ZelvoEngine_Chat::Debug::Redirect(Tee(console_));
}

void LogView::OnDestroy() {
    Engine::Log::Redirect(log_);
    ZelvoEngine_Chat::Debug::Redirect(console_);
}

Engine::Log::Sink LogView::Tee(const Engine::Log::Sink& next) {
    return [this, next](Level level, std::string_view text) {
        Note(level, text);
        if (next) return next(level, text);
        std::cerr << fmt::format("[{}] {}\n", level == Level::Info ? "info" : "error", text);
    };
}

void LogView::Note(Level level, std::string_view text) {
    const auto kept = Utf8::Left(text, MaxLineLength);
    const bool isCut = kept.size() < text.size();

    const std::scoped_lock lock(mutex_);
    isStale_ = true;
    // Only a direct repeat is merged: A, A, B, A becomes three entries, the first with a count of
    // 2.
    if (!isCut && !lines_.empty() && !lines_.back().isCut && lines_.back().text == text) {
        ++lines_.back().count;
        return;
    }
    lines_.push_back({level, std::string(kept), 1, isCut});
    if (lines_.size() > MaxLines) lines_.pop_front();
}

void LogView::LateUpdate() {
    std::unique_lock lock(mutex_);
    if (!std::exchange(isStale_, false)) return;
    auto lines = lines_;
    lock.unlock();  // Drawing may log.
    SetItemList(gameObject(), std::move(lines),
                [this](const Line& line, const Node& row) { Render(line, row); });
}

void LogView::Render(const Line& line, const Node& row) {
    auto text = Engine::Markup::Literal(line.isCut ? line.text + "…" : line.text);
    if (line.level != Level::Info) text = GetColorText(text, GameColor::TipColor);
    if (line.count > 1) text += fmt::format(" ×{}", line.count);
    SetTextContent(row / "txtContent", text);
}
