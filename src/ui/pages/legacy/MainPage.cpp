/*
 * Shows the map around the player, the units on the current node, the online chat and the state of
 * the connection. OnOpen draws it all once, after which Update renews the connection text and the
 * server's events the rest. Taps on map cells, units and the send button turn into requests or
 * popups. The chat list is fed by two callbacks lent to ChatManager, which InitChat sets and
 * OnClose has to take back.
 */
#include "ui/pages/legacy/MainPage.h"

#include "client/GameApp.h"
#include "core/time/TimeTool.h"
#include "engine/Log.h"
#include "engine/scene/Time.h"
#include "engine/view/Markup.h"
#include "net/online/ChatManager.h"
#include "protocol/codes/ShortNames.h"
#include "ui/framework/UIManager.h"
#include "ui/pages/legacy/MapDrawing.h"
#include "ui/pages/legacy/MapPage.h"
#include "ui/pages/legacy/MapUnitInfoPage.h"
#include "ui/pages/shop/ShopPage.h"
#include "ui/widgets/ChatList.h"

using Engine::Markup::Literal;
using ZelvoEngine_Chat::ChatManager;

namespace {

// In the unit of DeltaTime, which Update adds up.
constexpr float NetRefreshInterval = 1;
// Shared by the clearing at opening, the reading and the clearing after a send, which must all
// mean the same field.
constexpr const char* ChatField = "chat/send/input";

// What a unit's row shows: the finished text, and the colour for the whole of it.
struct UnitLabel {
    std::string text;
    std::string color;
};

/// Nothing for an unknown kind of unit.
std::optional<UnitLabel> LabelOf(const PB_MAP_UNIT& unit) {
    const auto withLevel = [](std::uint32_t lv, std::string_view name) {
        return fmt::format("Lv.{0}\n{1}", lv, Literal(name));
    };
    switch (static_cast<MapUnitType>(unit.type())) {
        case MapUnitType::Monster: {
            const auto& monster = unit.monster();
            const auto& config = ConfigManager::Require<MonsterInfoConfig>(monster.monster_id());
            // A monster's quality belongs to the single unit, while that of an ore below comes
            // from its config entry.
            return UnitLabel{withLevel(monster.level(), config.Name), GetQualityColor(monster.quality())};
        }
        case MapUnitType::Player: return UnitLabel{Literal(unit.player().name()), GetColorByUnit(unit)};
        case MapUnitType::Plant: {
            const auto& config = ConfigManager::Require<PlantInfoConfig>(unit.plant().config_id());
            return UnitLabel{config.Name, GetColorByUnit(unit)};
        }
        case MapUnitType::Ore: {
            const auto& config = ConfigManager::Require<ItemInfoConfig>(unit.ore().config_id());
            return UnitLabel{config.Name, GetQualityColor(config.Quality)};
        }
        case MapUnitType::Npc:
            return UnitLabel{withLevel(unit.npc().lv(), unit.npc().name()), GetColorByUnit(unit)};
    }
    // Reached by a type outside the cases above. RenderUnit then leaves the row blank.
    return {};
}

void RequestMove(ZelvoEngine::Vector2Int target) {
    // A tap on the player's own cell asks for nothing.
    if (target == MapManager::position()) return;
    CS_MAP_MOVE_REQ req;
    req.mutable_position()->set_x(target.x);
    req.mutable_position()->set_y(target.y);
    BasePage::send().MAP_MOVE(req);
}

}  // namespace

void MainPage::OnOpen() {
    InitChat();
    RefreshNetInfo();
    Refresh();
}

void MainPage::OnClose() {
    // The callbacks hold this page's chat list, so they must not stay behind when the page closes.
    ChatManager::SetAction({}, {});
}

void MainPage::Update() {
    netRefreshTime_ += Engine::Time::DeltaTime();
    if (netRefreshTime_ <= NetRefreshInterval) return;
    // Subtracting keeps the remainder, so the rhythm doesn't drift: 0.75 plus a frame of 0.5 makes
    // 1.25, which refreshes and leaves 0.25. A reset to zero would lose that part each time.
    netRefreshTime_ -= NetRefreshInterval;
    RefreshNetInfo();
}

BasePage::Events MainPage::GetNetEvents() {
    return {Regist(&MainPage::McCsMapMove), Regist(&MainPage::McSyncUpdatePosition),
            Regist(&MainPage::McSyncMapNodeInfo), Regist(&MainPage::McCsReceiveHangExp),
            Regist(&MainPage::McSyncUpdateRole)};
}

BasePage::Events MainPage::GetChatEvents() {
    return {RegistOnline(&MainPage::McCsChat)};
}

void MainPage::Refresh() {
    BindMenus();
    SetButtonAction("btnList/btnShop", [] { OpenPage<ShopPage>(); });
    SetButtonAction("content/btns/btnMap", [] {
        // Position and config are read at the tap, so the popup shows where the player stands by
        // then.
        OpenTipPage<MapPage>({.playerPosition = MapManager::position(), .config = MapManager::mapConfig()});
    });
    RefreshMapContent();
    RefreshNodeContent();
    RefreshTopBar();
}

void MainPage::RefreshNetInfo() {
    // Chosen anew at each call, so a lost connection shows within about one interval.
    if (GameApp::I()->IsLogin()) {
        const auto text = fmt::format("连接中:{0}ms", netManager().delayTime());
        SetTextContentAndColor("top/txtNet", text, GameColor::GreenColor);
    } else {
        SetTextContentAndColor("top/txtNet", "未连接", GameColor::TipColor);
    }
}

void MainPage::RefreshMapContent() {
    const auto layout = MapManager::mapConfig();
    // Without a map config the drawing is left as it is.
    if (!layout) return;
    DrawMap(*GetWidget<MapLayoutGroup>("content/map/map"), *layout, MapManager::position(),
            [this](const auto& node, const Node& cell) {
                SetTextContent(cell / "txtName", node.name);
                // The target is worked out now and kept by value, so the action doesn't depend on
                // `node` after the drawing.
                SetButtonAction(cell, [target = PositionOf(node)] { RequestMove(target); });
            });
}

void MainPage::RefreshNodeContent() {
    SetItemList("content/info/units", MapManager::GetCurNodeDatas(),
                [this](const MapManager::NodeData& entry, const Node& row) {
                    // A node mixes residents, which come from the config, with units sent by the
                    // server, and the entry's type says which of the two fields to read.
                    if (entry.type == MapManager::NodeDataType::NPC) return RenderResident(*entry.npc, row);
                    RenderUnit(entry.unit, row);
                });
}

void MainPage::RenderResident(const NPCInfoConfig& npc, const Node& row) {
    SetTextContentAndColor(row / "txtName", npc.Name, GameColor::White);
    // Keeps a pointer and not a copy, so the config entry has to outlive the row.
    SetButtonAction(row, [config = &npc] { OpenTipPage<MapUnitInfoPage>({.npc = config}); });
}

void MainPage::RenderUnit(const MapManager::Unit& unit, const Node& row) {
    // The row may have shown another unit, and this one may turn out to be unknown.
    SetTextContent(row / "txtName", "");
    SetButtonAction(row, [] {});

    const auto label = LabelOf(*unit);
    // The row has been emptied above, so an unknown unit leaves no name and no action of an
    // earlier one.
    if (!label) return Engine::Log::Error(fmt::format("TODO:{}", unit->type()));
    SetTextContentAndColor(row / "txtName", label->text, label->color);
    // The handle is captured by value, so the popup gets the unit that was drawn, whatever the row
    // shows later.
    SetButtonAction(row, [unit] {
        if (static_cast<MapUnitType>(unit->type()) == MapUnitType::Player) return Engine::Log::Error("TODO");
        OpenTipPage<MapUnitInfoPage>({.unit = unit});
    });
}

void MainPage::InitChat() {
    const auto list = GetWidget<ChatList>("chat/list");
    list->SetContent(ChatManager::messageCount(),
                     [this](int index, const Node& row) { RenderChatLine(index, row); });
    SetInputFieldContent(ChatField, "");
    SetButtonAction("chat/send/btnSend", [this] { SendChat(); });
    // The order matters: the first callback removes the oldest line, the second adds a new one.
    // Both copy the handle and not the page.
    ChatManager::SetAction([list] { list->RemoveTop(); }, [list] { list->Add(); });
}

void MainPage::RenderChatLine(int index, const Node& row) {
    const auto& message = ChatManager::GetMessage(index);
    SetTextContent(row / "txtContent", "[{}]{}:{}",
                   ZelvoEngine_Chat::TimeTools::UTCUnixTimestamp2ShortTimeString(message.time),
                   GetColorText(Literal(message.name), GameColor::GreenColor), Literal(message.content));
}

void MainPage::SendChat() {
    // A refusal below returns before the field is cleared, so the player can correct the text or
    // send it again later.
    const auto text = GetInputFieldText(ChatField);
    if (text.empty()) return;
    if (ChatManager::CheckSensitiveWords(text)) return ErrorTip("聊天内容存在非法字符,无法发送");
    if (!GameApp::I()->IsLogin()) return ErrorTip("当前未连接,请连接后再操作");

    GameProtocol2::CS_CHAT_REQ req;
    req.set_msg(text);
    netManager().Send().CHAT(req);
    // Cleared after the send, so the same line isn't sent twice by a second tap.
    SetInputFieldContent(ChatField, "");
}

void MainPage::McCsMapMove(const CS_MAP_MOVE_RSP& rsp) {
    // A success shows nothing here, and a refusal gives its code in the tip.
    if (rsp.ret() != 0) UIManager::CommonTip(fmt::format("移动失败:{}", rsp.ret()), TipTime);
}
