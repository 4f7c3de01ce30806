#include "net/frame/OnlineFrames.h"

#include <stdexcept>

namespace ZelvoEngine_Chat::Net {

std::string PackWithinLimit(std::int32_t opcode, std::string_view message) {
    if (message.size() > NetConst::MessageMaxLength) throw std::length_error("消息长度超过规定长度");
    return PackTools::PackMessage(opcode, message);
}

}  // namespace ZelvoEngine_Chat::Net
