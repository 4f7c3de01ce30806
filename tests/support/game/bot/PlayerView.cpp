/*
 * Keeps a client's picture of its player up to date and answers questions about it. Apply takes
 * the sign-in data whole and then changes single records as pushes arrive, finding list and key by
 * protobuf reflection rather than by code for each record type. The other methods read that state,
 * mostly giving an empty or lowest value where a record is absent. Removals disturb the order of
 * the lists, so lookups go by key and comparisons ignore order.
 */
#include "support/game/bot/PlayerView.h"

#include <google/protobuf/util/message_differencer.h>

#include <algorithm>

#include "protocol/codes/ShortNames.h"

namespace Bot {
namespace {

/// The number by which pushes name a record.
std::int64_t KeyOf(const Protocol::Message& record) {
    const auto& type = *record.GetDescriptor();
    // A guid field must be an int64, and without one the first declared field must be a uint32:
    // reflection insists on the exact type. A new kind of record has to fit one of the two.
    if (const auto* guid = type.FindFieldByName("guid"))
        return record.GetReflection()->GetInt64(record, guid);
    return record.GetReflection()->GetUInt32(record, type.field(0));  // A plot, a level type or a plan.
}

const google::protobuf::FieldDescriptor* ListFor(const Protocol::Message& record) {
    const auto& all = *SYNC_ALL_DATA::descriptor();
    for (int i = 0; i < all.field_count(); ++i) {
        // Generated messages of one type share one descriptor, so comparing pointers is enough.
        // The first field of that type wins.
        if (all.field(i)->message_type() == record.GetDescriptor()) return all.field(i);
    }
    throw std::runtime_error("The sign-in data has no list of " + record.GetTypeName());
}

/// Adds, replaces or removes one record, as the push of that name says.
void ApplyRecord(SYNC_ALL_DATA& data, const std::string& push, const Protocol::Message& record) {
    const auto& access = *data.GetReflection();
    const auto* list = ListFor(record);
    const int size = access.FieldSize(data, list);
    const auto key = KeyOf(record);
    int at = 0;
    while (at < size && KeyOf(access.GetRepeatedMessage(data, list, at)) != key) ++at;

    const bool adds = push.starts_with("SYNC_ADD_");
    // An added record must be new, and one to update or remove must be there. Anything else means
    // the view has drifted from the game, and it throws before changing the list.
    if (adds != (at == size))
        throw std::runtime_error(push + " does not fit the earlier pushes: " + Protocol::ToJson(record));
    if (adds) {
        // The whole record is copied, so a field left unset in an update becomes unset here too.
        access.AddMessage(&data, list)->CopyFrom(record);
    } else if (push.starts_with("SYNC_UPDATE_")) {
        access.MutableRepeatedMessage(&data, list, at)->CopyFrom(record);
    } else {
        // Reflection removes only the last element, so the record is swapped there first: removing
        // B from A, B, C, D leaves A, D, C.
        access.SwapElements(&data, list, at, size - 1);
        access.RemoveLast(&data, list);
    }
}

}  // namespace

void PlayerView::Apply(const Protocol::Message& message) {
    // The types with a shape of their own are tested first, since their names start with SYNC_ too
    // and would otherwise reach the general branch, which expects a list of records in the first
    // field.
    if (const auto* all = dynamic_cast<const SYNC_ALL_DATA*>(&message)) {
        data_ = *all;
    } else if (const auto* update = dynamic_cast<const SYNC_UPDATE_ROLE*>(&message)) {
        *data_.mutable_role() = update->role();
    } else if (const auto* move = dynamic_cast<const SYNC_UPDATE_POSITION*>(&message)) {
        *data_.mutable_role()->mutable_position() = move->position();
    } else if (const auto* info = dynamic_cast<const SYNC_MAP_NODE_INFO*>(&message)) {
        node_ = info->node();
    } else if (const auto& type = *message.GetDescriptor(); type.name().starts_with("SYNC_")) {
        const auto& access = *message.GetReflection();
        for (int i = 0; i < access.FieldSize(message, type.field(0)); ++i) {
            ApplyRecord(data_, type.name(), access.GetRepeatedMessage(message, type.field(0), i));
        }
    }
}

std::string PlayerView::Differences(const PlayerView& other) const {
    // Equal bytes settle the usual case cheaply. Unequal bytes may still come from a different
    // order alone, which the differencer below reports as nothing.
    if (data_.SerializeAsString() == other.data_.SerializeAsString()) return {};
    std::string report;
    {
        google::protobuf::util::MessageDifferencer differencer;
        const auto& all = *SYNC_ALL_DATA::descriptor();
        for (int i = 0; i < all.field_count(); ++i) {
            // As a set, a list matches records wherever they stand.
            if (all.field(i)->is_repeated()) differencer.TreatAsSet(all.field(i));
        }
        differencer.set_report_moves(false);
        differencer.ReportDifferencesToString(&report);
        differencer.Compare(data_, other.data_);
    }
    return report;
}

const PB_BATTLE_PLAN& PlayerView::Plan() const {
    // Both branches are references, so nothing is copied; the default instance lives as long as
    // the program.
    return data_.equip_plans().empty() ? PB_BATTLE_PLAN::default_instance() : data_.equip_plans(0);
}

PB_LEVEL PlayerView::Track(LevelType type) const {
    const auto found = std::ranges::find(data_.levels(), ToInt(type), &PB_LEVEL::type);
    return found == data_.levels().end() ? PB_LEVEL() : *found;
}

int PlayerView::Level(LevelType type) const {
    // A track without a record counts as level 1.
    return std::max(1, static_cast<int>(Track(type).lv()));
}

PB_ITEM PlayerView::Stack(int itemId) const {
    const auto found = std::ranges::find(data_.items(), itemId, &PB_ITEM::config_id);
    return found == data_.items().end() ? PB_ITEM() : *found;
}

std::vector<const ItemInfoConfig*> PlayerView::Bag() const {
    std::vector<const ItemInfoConfig*> items;
    for (const auto& stack : data_.items()) {
        if (stack.count() > 0) items.push_back(&ConfigManager::Require<ItemInfoConfig>(stack.config_id()));
    }
    // Sorting by id makes the order independent of the stacks' places in the list.
    std::ranges::sort(items, {}, &ItemInfoConfig::Id);
    return items;
}

bool PlayerView::MeetsLimits(const ItemInfoConfig& item) const {
    // An item without limits passes, and several limits must all hold. A kind of limit not listed
    // here fails, so such an item counts as unusable.
    return std::ranges::all_of(item.GetItemUseLimits(), [&](const auto& limit) {
        switch (limit.type()) {
            case UseLimitType::LimitState: return Realm() == limit.arg1();
            case UseLimitType::GreaterAlchemyLevel: return Level(LevelType::Alchemy) >= limit.arg1();
            case UseLimitType::GreaterCultivationLevel: return Level() >= limit.arg1();
            case UseLimitType::LimitCultivationLevel: return Level() == limit.arg1();
            case UseLimitType::RangeCultivationLevel:
                return Level() >= limit.arg1() && Level() <= limit.arg2();
        }
        return false;
    });
}

bool PlayerView::Knows(const ItemInfoConfig& book) const {
    // An item that teaches nothing of the kind has no id and matches no record.
    const auto holds = [](const auto& records, std::optional<int> id) {
        return id && std::ranges::any_of(records, [&](const auto& record) {
                   return std::cmp_equal(record.config_id(), *id);
               });
    };
    return holds(data_.skills(), book.TryGetSkillId()) || holds(data_.danfangs(), book.TryGetDanFangId()) ||
           holds(data_.gongfas(), book.TryGetGongFaId());
}

}  // namespace Bot
