/*
 * Changes protobuf messages, scripts of messages and JSON texts while keeping them parseable.
 * MutateScript decodes one step by its route, passes it to MutateMessage and packs the script
 * again, while MutateJson parses a text, changes one node of the tree and writes it out. Both draw
 * new values from SomeNumber and SomeText. Every choice comes from the Dice that is passed in, so
 * the same seed and input give the same result as long as the order of the draws stays the same.
 */
#include "fuzz/targets/Mutations.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "config/ConfigManager.h"
#include "store/json/JsonText.h"

namespace Fuzz {
namespace {

using google::protobuf::FieldDescriptor;
using Json = nlohmann::json;

// A script may still grow from 12 steps to 13, but the next mutation then removes one.
constexpr std::size_t MaxSteps = 12;

template <class Row>
std::int64_t SomeId(Dice& dice) {
    const auto rows = ConfigManager::GetConfigs<Row>();
    return dice.Pick(rows)->Id;
}

std::int64_t SomeNumber(Dice& dice) {
    // Each limit is one short of the end of its type or can bear a step either way, because
    // SomeNumber adds -1, 0 or 1. INT64_MAX - 1 thus reaches INT64_MAX without overflowing.
    constexpr std::int64_t limits[] = {-1,         10'000,        1'000'000,    INT32_MIN + 1, INT32_MAX - 1,
                                       UINT32_MAX, INT64_MIN + 1, INT64_MAX - 1};
    const auto below = [&](std::size_t limit) { return static_cast<std::int64_t>(dice.Below(limit)); };
    switch (dice.Below(10)) {
        case 0: return SomeId<ItemInfoConfig>(dice);
        case 1: return dice.OneIn(2) ? SomeId<SkillConfig>(dice) : SomeId<MonsterInfoConfig>(dice);
        case 2: return dice.OneIn(2) ? SomeId<TaskInfoConfig>(dice) : SomeId<PlantInfoConfig>(dice);
        case 3:
        case 4: return dice.Pick(limits) + (below(3) - 1);
        case 5:
        case 6: return below(100);
        // Three draws in ten land here and give 0 to 3 or 0 to 16.
        default: return below(dice.OneIn(2) ? 4 : 17);
    }
}

std::string SomeText(Dice& dice) {
    constexpr std::string_view pieces[] = {"test", "林远", "<color=#ff0000>", "{0}", "\"\\\n", "𠀀", " "};
    const auto piece = dice.Pick(pieces);
    std::string text;
    // Usually 0 to 2 copies, so the text may be empty; one time in eight the count goes up to 399.
    for (auto count = dice.Below(dice.OneIn(8) ? 400 : 3); count > 0; --count) text += piece;
    return text;
}

// Lists the value itself and everything below it, parents first. The pointers lead into the tree
// and hold only until its shape changes.
void Gather(Json& value, std::vector<Json*>& values) {
    values.push_back(&value);
    if (!value.is_structured()) return;
    for (auto& part : value) Gather(part, values);
}

void MutateValue(Json& value, Dice& dice) {
    if (value.is_boolean()) {
        value = !value.get<bool>();
    } else if (value.is_string()) {
        value = SomeText(dice);
    } else if (!value.is_structured()) {
        // Null counts as a plain value too and becomes a number. UINT64_MAX is drawn apart because
        // SomeNumber returns a signed type that cannot hold it.
        value = dice.OneIn(20) ? Json(UINT64_MAX) : Json(SomeNumber(dice));
    } else if (!value.empty()) {
        const auto part = std::next(value.begin(), static_cast<std::ptrdiff_t>(dice.Below(value.size())));
        if (value.is_object() || dice.OneIn(3)) {
            value.erase(part);
        } else {
            // The element is copied before the insertion, which may move the array's storage.
            // Objects never get here, as they can only lose a key.
            value.insert(value.end(), dice.OneIn(5) ? 12 : 1, Json(*part));
        }
    }
}

}  // namespace

void MutateMessage(Protocol::Message& message, Dice& dice) {
    const auto& type = *message.GetDescriptor();
    if (type.field_count() == 0) return;
    const auto* field = type.field(static_cast<int>(dice.Below(type.field_count())));
    const auto& access = *message.GetReflection();
    // Clearing is tried before the type is looked at, so it also reaches the kinds of field that
    // the switch leaves alone.
    if (dice.OneIn(10)) return access.ClearField(&message, field);

    const auto put = [&](auto set, auto add, auto value) {
        (access.*(field->is_repeated() ? add : set))(&message, field, value);
    };
    using Access = google::protobuf::Reflection;
    // The number is narrowed to the type of the field: UINT32_MAX becomes -1 in an int32 field.
    const auto number = SomeNumber(dice);
    switch (field->cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32: return put(&Access::SetInt32, &Access::AddInt32, number);
        case FieldDescriptor::CPPTYPE_UINT32: return put(&Access::SetUInt32, &Access::AddUInt32, number);
        case FieldDescriptor::CPPTYPE_INT64: return put(&Access::SetInt64, &Access::AddInt64, number);
        case FieldDescriptor::CPPTYPE_UINT64: return put(&Access::SetUInt64, &Access::AddUInt64, number);
        case FieldDescriptor::CPPTYPE_BOOL: return put(&Access::SetBool, &Access::AddBool, dice.OneIn(2));
        case FieldDescriptor::CPPTYPE_STRING:
            return put(&Access::SetString, &Access::AddString, SomeText(dice));
        case FieldDescriptor::CPPTYPE_MESSAGE: break;
        default: return;
    }

    if (!field->is_repeated()) return MutateMessage(*access.MutableMessage(&message, field), dice);
    // One place more than there are elements: with two, 0 and 1 change an existing one and 2
    // appends a new one, which is then changed.
    const auto index = static_cast<int>(dice.Below(access.FieldSize(message, field) + 1));
    if (index == access.FieldSize(message, field)) access.AddMessage(&message, field);
    MutateMessage(*access.MutableRepeatedMessage(&message, field, index), dice);
}

std::string MutateScript(std::string_view input, const Protocol::CodeTable& codes, Direction direction,
                         Dice& dice) {
    auto steps = ReadScript(input);
    const auto somewhere = [&](std::size_t places) {
        return steps.begin() + static_cast<std::ptrdiff_t>(dice.Below(places));
    };
    // A script of 2 to 12 steps loses one in one case of eight. The last remaining step is never
    // removed.
    if (steps.size() > MaxSteps || (steps.size() > 1 && dice.OneIn(8))) {
        steps.erase(somewhere(steps.size()));
        return WriteScript(steps);
    }

    Step* step = nullptr;
    int changes = 1;
    if (steps.empty() || dice.OneIn(3)) {
        const auto routes = codes.Routes();
        // The new step is a copy, as the insertion may move the steps it was picked from.
        const Step added = steps.empty() || dice.OneIn(2) ? Step{dice.Pick(routes).code} : dice.Pick(steps);
        step = &*steps.insert(somewhere(steps.size() + 1), added);
        // An empty message gets four changes to give it some content. A repeated step with content
        // gets one or none, so exact repeats occur as well.
        changes = added.bytes.empty() ? 4 : static_cast<int>(dice.Below(2));
    } else {
        step = &dice.Pick(steps);
    }

    // A code that is unknown, or has no message in this direction, keeps its bytes as they are.
    if (const auto* route = codes.Find(step->code); route && route->*direction) {
        const std::unique_ptr<Protocol::Message> message((route->*direction)().New());
        // A failed parse can leave some fields filled, so the changes start from an empty message
        // instead.
        if (!message->ParseFromString(step->bytes)) message->Clear();
        while (changes-- > 0) MutateMessage(*message, dice);
        step->bytes = message->SerializeAsString();
    }
    return WriteScript(steps);
}

std::optional<std::string> MutateJson(std::string_view text, Dice& dice) {
    Json root;
    // The check bounds the depth, which the walks below rely on.
    if (!Engine::Log::Guard([&] { root = Json::parse(Stored::JsonText::Check(text)); })) return std::nullopt;

    std::vector<Json*> values;
    Gather(root, values);
    auto& value = *dice.Pick(values);
    if (dice.OneIn(8)) {
        // The picked value may contain the one it replaces, so it is copied before the assignment.
        value = dice.OneIn(2) ? Json() : Json(*dice.Pick(values));
    } else {
        MutateValue(value, dice);
    }
    return root.dump();
}

}  // namespace Fuzz
