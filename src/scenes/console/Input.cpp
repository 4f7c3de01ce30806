/*
 * Hands keys from a reading thread to the frame loop through a single slot, `key_`, guarded by the
 * mutex.
 */
#include "scenes/console/Input.h"

namespace ZelvoEngine {

void Input::Start(int file) {
    auto& input = Current();
    // The thread is the last member, so it is stopped and joined before the mutex and condition it
    // uses are destroyed.
    input.reader_ = std::jthread([&input, file](const std::stop_token& stop) { input.ReadKeys(file, stop); });
}

std::optional<ConsoleKey> Input::GetKey() {
    const std::scoped_lock lock(Current().mutex_);
    return Current().key_;
}

void Input::Reset() {
    const std::scoped_lock lock(Current().mutex_);
    Current().key_.reset();
    Current().wasReset_.notify_one();
}

bool Input::IsAtEnd() {
    const std::scoped_lock lock(Current().mutex_);
    return Current().atEnd_;
}

void Input::ReadKeys(int file, const std::stop_token& stop) {
    while (auto key = ConsoleKey::Read(file, stop)) {
        std::unique_lock lock(mutex_);
        key_ = std::move(key);
        // False means a stop came while the key was still held.
        if (!wasReset_.wait(lock, stop, [this] { return !key_; })) return;
    }
    const std::scoped_lock lock(mutex_);
    atEnd_ = true;
}

}  // namespace ZelvoEngine
