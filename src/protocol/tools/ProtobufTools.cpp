/*
 * Describes a message as text through reflection, one line per field in descriptor order, without
 * knowing its class. A field 2 named ids that holds 3 and 4 gives "Field 2 ids [3, 4]". Unset
 * fields get a line too, and an empty list prints as "[]".
 */
#include "protocol/tools/ProtobufTools.h"

#include <vector>

#include <fmt/format.h>
#include <google/protobuf/text_format.h>

namespace ZelvoGame {
namespace {

using google::protobuf::FieldDescriptor;

// TextFormat expects -1 as the index of a field that is not repeated, and ValueText passes this on
// unchanged.
constexpr int NotRepeated = -1;

std::string ValueText(const Protocol::Message& message, const FieldDescriptor& field, int index) {
    const auto& reflection = *message.GetReflection();
    if (field.message_type()) {
        if (index != NotRepeated)
            return Protocol::ToJson(reflection.GetRepeatedMessage(message, &field, index));
        // GetMessage yields a default instance for an unset field, so presence is tested first.
        return reflection.HasField(message, &field) ? Protocol::ToJson(reflection.GetMessage(message, &field))
                                                    : "";
    }
    // A single string is taken raw; elements of a repeated one go through TextFormat, which quotes
    // and escapes them.
    if (field.type() == FieldDescriptor::TYPE_STRING && index == NotRepeated)
        return reflection.GetString(message, &field);

    std::string text;
    google::protobuf::TextFormat::PrintFieldValueToString(message, &field, index, &text);
    return text;
}

std::string FieldText(const Protocol::Message& message, const FieldDescriptor& field) {
    if (!field.is_repeated()) return ValueText(message, field, NotRepeated);

    std::vector<std::string> elements;
    const int count = message.GetReflection()->FieldSize(message, &field);
    for (int index = 0; index < count; ++index) elements.push_back(ValueText(message, field, index));
    return fmt::format("[{}]", fmt::join(elements, ", "));
}

}  // namespace

std::string ProtobufTools::GetMessageInfo(const Protocol::Message& message) {
    const auto& descriptor = *message.GetDescriptor();
    std::string info;
    for (int index = 0; index < descriptor.field_count(); ++index) {
        const auto& field = *descriptor.field(index);
        info += fmt::format("Field {0} {1} {2}\n", field.number(), field.name(), FieldText(message, field));
    }
    return info;
}

}  // namespace ZelvoGame
