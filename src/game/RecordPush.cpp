/*
 * Builds the client message for a change to one record. The record's runtime type picks the
 * message family, and the kind of change then picks the add, delete or update message within it.
 * List messages carry a single entry, while the role has a message of its own that exists for
 * updates alone.
 */
#include "game/RecordPush.h"

#include <stdexcept>

#include "engine/TypeName.h"
#include "protocol/codes/ShortNames.h"
#include "store/Object2Proto.h"

namespace GameLogic {
namespace {

using Push = std::unique_ptr<Protocol::Message>;

template <class Message>
Push ListOfOne(const auto& record) {
    auto push = std::make_unique<Message>();
    *push->add_list() = Object2Proto::ToProto(record);
    return push;
}

template <class Added, class Deleted, class Updated>
Push ListPush(Change change, const auto& record) {
    if (change == Change::Add) return ListOfOne<Added>(record);
    if (change == Change::Delete) return ListOfOne<Deleted>(record);
    return ListOfOne<Updated>(record);
}

Push RolePush(const DB_Role& role) {
    auto push = std::make_unique<SYNC_UPDATE_ROLE>();
    *push->mutable_role() = Object2Proto::ToProto(role);
    return push;
}

}  // namespace

Push MakePush(Change change, const GuidData& record) {
    const auto& type = typeid(record);
    if (type == typeid(DB_User)) return nullptr;
    if (type == typeid(DB_Role)) {
        return change == Change::Update ? RolePush(static_cast<const DB_Role&>(record)) : nullptr;
    }

// ROLE_RECORDS expands this test once for each record type it lists. The comparison is for the
// exact type, which is what makes the static_cast valid. A type left off that list falls through
// to the throw.
#define PUSH_IF(Record, Message, KIND)                                            \
    if (type == typeid(Record)) {                                                 \
        return ListPush<SYNC_ADD_##KIND, SYNC_DELETE_##KIND, SYNC_UPDATE_##KIND>( \
            change, static_cast<const Record&>(record));                          \
    }
    ROLE_RECORDS(PUSH_IF)
#undef PUSH_IF

    throw std::out_of_range("There is no push for " + Engine::TypeName(type));
}

}  // namespace GameLogic
