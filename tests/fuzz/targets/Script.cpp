/*
 * Turns messages into framed bytes and back, and holds the sample requests that seeds are made of.
 * StepOf builds a step from a route's name and JSON, WriteScript joins steps into one stream, and
 * ReadScript takes such a stream apart. Tour runs the table below through StepOf, so a wrong name
 * or field in it fails as soon as the tour is built.
 */
#include "fuzz/targets/Script.h"

#include <google/protobuf/util/json_util.h>

#include "fuzz/targets/Target.h"
#include "net/frame/OnlineFrames.h"
#include "protocol/codes/LocalCodes.h"

namespace Fuzz {
namespace {

// The order matters, as entries share records: guid 46 goes through EQUIP_UP, EQUIP_DOWN and then
// EQUIP_DEC. The guids have to match the sample save.
constexpr std::pair<std::string_view, std::string_view> TourRequests[] = {
    {"BATTLE_MONSTER", "{}"},
    {"RECEIVE_HANG_EXP", "{gf_guid:31, count:2}"},
    {"UP_LEVEL", "{item_id:2012004}"},
    {"SET_GONGFA", "{config_id:2039999, equip_type:1}"},
    {"UP_SKILL_LEVEL", "{guid:35}"},
    {"TASK_COMPLETE", "{guid:54}"},
    {"USE_ITEM", "{guid:16, count:2}"},
    {"USE_ITEM", "{guid:18, count:2}"},
    {"USE_ITEM", "{guid:21, count:1}"},
    {"SHOP_BUY_GOODS", "{guid:58, count:2}"},
    {"SHOP_SELL_ITEM", "{guid:24, count:3}"},
    {"MAKE_DANYAO", "{formula_id:1, count:3}"},
    {"ADD_SPEED_PLANT", "{index:1}"},
    {"COLLECT_PLANT", "{is_all:true}"},
    {"CREATE_PLANT", "{is_all:true, plant_id:3010001}"},
    {"DELETE_PLANT", "{index:0}"},
    {"EQUIP_FORGE", "{mats:[1030001, 1020011]}"},
    {"EQUIP_ENHANCE", "{guid:45, type:1}"},
    {"EQUIP_UP", "{guid:46}"},
    {"EQUIP_DOWN", "{guid:46}"},
    {"EQUIP_DEC", "{guids:[46]}"},
    {"PET_ADD_EXP", "{guid:40, config_id:2010003, count:50}"},
    {"PET_RANDOM_SKILL", "{guid:40}"},
    {"PET_RANDOM_SKILL_SELECT", "{guid:40, index:2}"},
    {"PET_RANDOM_ATTR", "{guid:40}"},
    {"PET_RANDOM_ATTR_SELECT", "{guid:40, index:2}"},
    {"BATTLE_PLAN_UP_UNIT", "{unit:{index:4, unit_guid:41}}"},
    {"EQUIP_SKILL", "{guid:36, index:4}"},
    {"PET_DEC", "{guid:41}"},
    {"TOWER_ATK", "{guid:60}"},
    {"TOWER_COMMON", "{type:1}"},
    {"SHARE", "{type:1}"},
    {"SHARE", "{type:3, guid:50}"},
    {"MAP_HANDLE", "{type:1, select_map_id:1}"},
    {"MAP_MOVE", "{position:{x:1}}"},
    {"MAP_COLLECT", "{id:1}"},
};

}  // namespace

Step StepOf(const Protocol::CodeTable& codes, Direction direction, std::string_view name,
            std::string_view json) {
    const auto* route = codes.Find(name);
    Require(route, name);
    // The direction picks the request or the reply of the route, whose prototype then makes an
    // empty message of the right type.
    const std::unique_ptr<Protocol::Message> message((route->*direction)().New());
    Require(google::protobuf::util::JsonStringToMessage(std::string(json), message.get()).ok(), json);
    return {route->code, message->SerializeAsString()};
}

std::string WriteScript(std::span<const Step> steps) {
    std::string bytes;
    // The code is the only header word of a frame, which is why ReadScript finds it in words[0].
    // Nothing separates the frames.
    for (const auto& step : steps) bytes += Framing::Pack({step.code}, step.bytes);
    return bytes;
}

Script ReadScript(std::string_view bytes) {
    using namespace ZelvoEngine_Chat::Net;
    Framing::ByteQueue queue;
    queue.Append(bytes);

    Script steps;
    for (;;) {
        auto frame = PackTools::UnpackMessage(queue, NetConst::MessageMaxLength);
        // Any other status ends the script without an error. Bytes after the last complete frame
        // are dropped, and an input with no such frame gives an empty script.
        if (frame.status != Framing::Unpacked::Status::Complete) return steps;
        steps.push_back({frame.words[0], std::move(frame.payload)});
    }
}

Script Tour() {
    Script steps;
    for (const auto& [name, json] : TourRequests) {
        steps.push_back(StepOf(GameProtocol::Codes(), &Protocol::Route::request, name, json));
    }
    return steps;
}

}  // namespace Fuzz
