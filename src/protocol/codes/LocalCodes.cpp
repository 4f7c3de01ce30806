/*
 * Expands the two code lists into one static route array, requests ahead of pushes.
 */
#include "protocol/codes/LocalCodes.h"

namespace GameProtocol {

const Protocol::CodeTable& Codes() {
    static constexpr Protocol::Route routes[] = {LOCAL_REQUESTS(PROTOCOL_REQUEST_ROUTE)
                                                     LOCAL_PUSHES(PROTOCOL_PUSH_ROUTE)};
    // The table keeps only a span, so the array has to be static too.
    static constexpr Protocol::CodeTable table(routes);
    return table;
}

const google::protobuf::FileDescriptor& GameProtocolReflection::Descriptor() {
    return *MESSAGE_CODE_descriptor()->file();
}

}  // namespace GameProtocol
