#include "net/frame/PackTools.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

namespace Framing {
namespace {

constexpr std::size_t WordSize = 4;
constexpr std::size_t BitsPerByte = 8;

void AppendWord(std::string& bytes, std::int32_t word) {
    for (std::size_t i = 0; i < WordSize; ++i) bytes += static_cast<char>(word >> (i * BitsPerByte));
}

std::int32_t WordAt(std::string_view bytes, std::size_t index) {
    std::uint32_t word = 0;
    for (std::size_t i = 0; i < WordSize; ++i) {
        word |= std::uint32_t{static_cast<unsigned char>(bytes[index * WordSize + i])} << (i * BitsPerByte);
    }
    return static_cast<std::int32_t>(word);
}

}  // namespace

std::string Pack(std::initializer_list<std::int32_t> words, std::string_view payload) {
    const std::size_t length = words.size() * WordSize + payload.size();
    if (!std::in_range<std::int32_t>(length))
        throw std::length_error("The payload does not fit into a frame");

    std::string frame;
    frame.reserve(WordSize + length);
    AppendWord(frame, static_cast<std::int32_t>(length));
    for (const auto word : words) AppendWord(frame, word);
    frame += payload;
    return frame;
}

Unpacked Unpack(ByteQueue& list, std::size_t wordCount, std::int32_t maxLength, ErrorLog logError) {
    const std::string_view bytes = list.View();
    const std::size_t headerSize = (1 + wordCount) * WordSize;
    if (bytes.size() < headerSize) return {};

    const std::int32_t length = WordAt(bytes, 0);
    const std::int64_t payloadSize = std::int64_t{length} - static_cast<std::int64_t>(wordCount * WordSize);
    if (payloadSize < 0 || payloadSize > maxLength) {
        const auto* complaint = wordCount == 0 ? "收到非法数据,数据长度超过指定长度:" : "收到非法数据:";
        logError(fmt::format("{}{}", complaint, length));
        return {.status = Unpacked::Status::BadLength};
    }
    const std::size_t frameSize = WordSize + static_cast<std::size_t>(length);
    if (bytes.size() < frameSize) return {};

    Unpacked frame{.status = Unpacked::Status::Complete};
    for (std::size_t i = 0; i < wordCount; ++i) frame.words.at(i) = WordAt(bytes, 1 + i);
    frame.payload = bytes.substr(headerSize, frameSize - headerSize);
    list.DropFront(frameSize);
    return frame;
}

}  // namespace Framing
