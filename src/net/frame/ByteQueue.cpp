#include "net/frame/ByteQueue.h"

namespace Framing {
namespace {

/// An empty queue gives back a larger buffer than this, so that one big frame does not cost memory for ever.
constexpr std::size_t IdleCapacity = 64 * 1024;

}  // namespace

void ByteQueue::Append(std::string_view bytes) {
    // The rest moves up only once at least as many bytes have left, which pays for the move.
    if (head_ > 0 && head_ >= Size()) {
        bytes_.erase(0, head_);
        head_ = 0;
    }
    bytes_ += bytes;
}

void ByteQueue::DropFront(std::size_t count) {
    if (count < Size()) {
        head_ += count;
    } else {
        Clear();
    }
}

void ByteQueue::Clear() {
    bytes_.clear();
    head_ = 0;
    if (bytes_.capacity() > IdleCapacity) bytes_.shrink_to_fit();
}

}  // namespace Framing
