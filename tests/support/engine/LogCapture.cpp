/*
 * Takes the log's sink for as long as it lives, sorts the lines into two lists under one mutex,
 * and then puts the previous sink back.
 */
#include "support/engine/LogCapture.h"

LogCapture::LogCapture() {
    previous_ = Engine::Log::Redirect([this](Engine::Log::Level level, std::string_view text) {
        const std::scoped_lock lock(mutex_);
        (level == Engine::Log::Level::Info ? infos_ : errors_).emplace_back(text);
    });
}

LogCapture::~LogCapture() {
    Engine::Log::Redirect(std::move(previous_));
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::scoped_lock lock(mutex_);
    // The exchange leaves an empty list behind, so each line is returned once.
    return std::exchange(errors_, {});
}

std::vector<std::string> LogCapture::TakeInfos() {
    const std::scoped_lock lock(mutex_);
    return std::exchange(infos_, {});
}
