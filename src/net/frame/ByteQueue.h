#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace Framing {

/// Bytes that join at the back and leave at the front, both at a constant average cost per byte.
class ByteQueue {
public:
    /// Valid until the next change.
    std::string_view View() const { return std::string_view(bytes_).substr(head_); }
    std::size_t Size() const { return bytes_.size() - head_; }
    bool IsEmpty() const { return Size() == 0; }

    void Append(std::string_view bytes);
    void DropFront(std::size_t count);
    void Clear();

private:
    std::string bytes_;
    std::size_t head_ = 0;
};

}  // namespace Framing
