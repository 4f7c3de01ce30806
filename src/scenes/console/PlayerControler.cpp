/*
 * Runs the text view of the map frame by frame. Each update either looks for a living player or
 * collects the screen text, handles the waiting key and redraws. Movement and kills are not
 * carried out here but queued on the player's `InputComponent`.
 */
#include "scenes/console/PlayerControler.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "core/time/Time.h"
#include "scenes/console/Input.h"
#include "world/ecs/ComponentGroup.h"

using namespace ZelvoEngine;
using namespace ZelvoEngine::Example::Map;

namespace {

struct MoveKey {
    std::string_view key;
    std::string_view message;
    Vector2Int delta;
};

constexpr std::array MoveKeys = {
    MoveKey{ConsoleKey::LeftArrow, "进行左移", Vector2Int::Left},
    MoveKey{ConsoleKey::UpArrow, "进行上移", Vector2Int::Up},
    MoveKey{ConsoleKey::RightArrow, "进行右移", Vector2Int::Right},
    MoveKey{ConsoleKey::DownArrow, "进行下移", Vector2Int::Down},
};
constexpr std::string_view KillKey = "Q";

}  // namespace

bool PlayerControler::Update() {
    if (!player_ || !player_->IsAlive()) {
        FindPlayer();
        // False keeps the frame loop from resetting a waiting key, so it is handled once a player
        // is found.
        return false;
    }

    ShowInfo();
    const bool acted = WaitInput();
    // Takes the text and leaves `screen_` empty for the next frame, which appends to it again.
    console_.SetContent(std::exchange(screen_, {}));
    console_.Update();
    return acted;
}

void PlayerControler::Move(Vector2Int moveDelta) {
    player().Require<InputComponent>().AddInputData({InputType::Move, moveDelta});
}

void PlayerControler::Kill() {
    player().Require<InputComponent>().AddInputData({InputType::Kill, {}});
}

void PlayerControler::StartCoroutine() {
    console_.WriteLine(fmt::format("开始协程:{}", Time::time()));
    // The routine outlives this call, so it owns a copy of the console, which still writes to the
    // same stream.
    player().StartCoroutine(Wait(
        [console = console_]() mutable { console.WriteLine(fmt::format("协程结束:{}", Time::time())); }));
}

Enumerator PlayerControler::Wait(Action action) {
    co_yield WaitForSeconds(1);
    action();
}

void PlayerControler::FindPlayer() {
    ComponentGroup<PlayerComponent>::Create(ECSManager::Default())
        .Foreach([this](const PlayerComponent& found) {
            // Shares ownership, so the pointer stays valid even after the entity dies. With
            // several players the last one visited is kept.
            player_ = found.entity().shared_from_this();
            console_.WriteLine("找到玩家:" + player_->ToString());
        });
}

void PlayerControler::ShowInfo() {
    screen_ +=
        fmt::format("当前位置:{}\n当前位置的单位:\n", player().Require<PositionComponent>().ToString());
    if (const auto node = player().parent()) {
        for (const auto& unit : node->Children()) screen_ += unit->ToString() + '\n';
    }
}

bool PlayerControler::WaitInput() {
    screen_ += "请输入 上下左右 进行移动\n";
    const auto key = Input::GetKey();
    if (!key) return false;

    if (const auto move = std::ranges::find(MoveKeys, key->name, &MoveKey::key); move != MoveKeys.end()) {
        console_.WriteLine(move->message);
        Move(move->delta);
    } else if (key->name == KillKey) {
        Kill();
    } else {
        console_.WriteLine("TODO:" + key->name);
    }
    // An unknown key counts as handled too; otherwise it would never be reset and would block the
    // keys after it.
    return true;
}

GameEntity& PlayerControler::player() const {
    if (!player_) throw std::logic_error("还没有找到玩家");
    return *player_;
}
