/*
 * Turns the online code lists into a route table that is built at compile time and shared by the
 * callers of Codes().
 */
#include "protocol/codes/OnlineCodes.h"

namespace GameProtocol2 {

const Protocol::CodeTable& Codes() {
    static constexpr Protocol::Route routes[] = {ONLINE_REQUESTS(PROTOCOL_REQUEST_ROUTE)
                                                     ONLINE_PUSHES(PROTOCOL_PUSH_ROUTE)};
    static constexpr Protocol::CodeTable table(routes);
    return table;
}

const google::protobuf::FileDescriptor& GameProtocol2Reflection::Descriptor() {
    return *MESSAGE_CODE_descriptor()->file();
}

}  // namespace GameProtocol2
