/*
 * Encodes and decodes the records that share a .proto file with PlayerShareData, and reports
 * failure as an empty or false result. Serialize and Read both refuse other messages first;
 * Deserialize makes a new message and has Read fill it. Read is stricter than the parser, since it
 * also rejects known fields that arrived with the wrong wire type.
 */
#include "protocol/ProtoBufTools.h"

#include <stdexcept>

#include <fmt/format.h>
#include <google/protobuf/reflection.h>
#include <google/protobuf/unknown_field_set.h>

#include "engine/Log.h"
#include "protocol/PlayerShareData.pb.h"

namespace {

using Protocol::Message;

void RequirePlainRecord(const Message& message) {
    // Generated messages from one .proto file share a single file descriptor, so comparing the
    // pointers is enough.
    if (message.GetDescriptor()->file() != GameLogic::GameShare::PlayerShareData::descriptor()->file()) {
        throw std::invalid_argument(message.GetTypeName() + " is not a plain record");
    }
}

/// The runtime sets a field with the wrong wire type aside as unknown. In a record, that is damage.
void RequireFittingWireTypes(const Message& record) {
    const auto& descriptor = *record.GetDescriptor();
    const auto& reflection = *record.GetReflection();

    const auto& unknown = reflection.GetUnknownFields(record);
    for (int i = 0; i < unknown.field_count(); ++i) {
        // If the schema has a string as field 3 and the bytes hold a varint under 3, the record is
        // refused. A number that the schema lacks is let through here.
        if (descriptor.FindFieldByNumber(unknown.field(i).number())) throw Protocol::DecodeError(record);
    }

    for (int i = 0; i < descriptor.field_count(); ++i) {
        const auto* field = descriptor.field(i);
        if (!field->message_type() || !field->is_repeated()) continue;
        for (const auto& element : reflection.GetRepeatedFieldRef<Message>(record, field)) {
            RequireFittingWireTypes(element);
        }
    }
}

}  // namespace

ProtoBufTools::Bytes ProtoBufTools::Serialize(const Message& record) {
    try {
        RequirePlainRecord(record);
        return Protocol::Encode(&record);
    } catch (const std::exception& error) {
        Engine::Log::Error(fmt::format("序列化失败:{0}\n{1}", record.GetTypeName(), error.what()));
        return std::nullopt;
    }
}

std::vector<ProtoBufTools::Bytes> ProtoBufTools::Serializes(std::span<const Message* const> records) {
    std::vector<Bytes> encoded;
    // A null or failed record still takes its place as an empty entry, so result i belongs to
    // record i.
    for (const Message* record : records) encoded.push_back(record ? Serialize(*record) : std::nullopt);
    return encoded;
}

std::unique_ptr<Message> ProtoBufTools::Deserialize(BytesView data, const Message& prototype) {
    std::unique_ptr<Message> record(prototype.New());
    if (!Read(*record, data)) return nullptr;
    return record;
}

bool ProtoBufTools::Read(Message& record, BytesView data) {
    // Absent data is a quiet false, unlike empty data, which decodes as a record with its fields
    // at their defaults.
    if (!data) return false;
    return Engine::Log::Guard([&] {
        // Checked before decoding, so a message of another kind keeps its content. A failure after
        // this point can leave `record` changed.
        RequirePlainRecord(record);
        Protocol::DecodeInto(record, *data);
        RequireFittingWireTypes(record);
        // Has to follow the wire type check, which needs the unknown fields that this drops.
        record.DiscardUnknownFields();
    });
}
