#pragma once

#include <memory>

#include "protocol/Message.h"
#include "store/records/GuidData.h"

namespace GameLogic {

enum class Change { Add, Delete, Update };

/// The push that tells the client of one change; it carries the whole record. Null for the changes of the
/// account and the role that the client is not told of. Throws for a record that the client never sees.
std::unique_ptr<Protocol::Message> MakePush(Change change, const GuidData& record);

}  // namespace GameLogic
