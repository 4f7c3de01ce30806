// What the map tells its listeners.

#include <variant>

#include "engine/Log.h"
#include "world/map/Map.h"
#include "world/map/UnitProto.h"

namespace ZelvoEngine::Example::Map {
namespace {

using GameProtocol::SYNC_MAP_NODE_INFO;
using GameProtocol::SYNC_UPDATE_POSITION;

/// The pushes of one frame. They are all gathered before the first one goes out, because a client may answer
/// a push with a request that changes the map.
class Outbox {
public:
    /// For the listeners that arrived on `grid` and are still there.
    void AddPosition(const EntityPtr& grid, const std::vector<EntityPtr>& entered) {
        Push push{.message = Map::GetProto(grid->Require<PositionComponent>().value)};
        for (const auto& unit : entered) {
            // A unit that entered this node and went on to another within the same frame is in
            // both nodes' lists. The parent check leaves it out here, so it is told only the
            // position of the node where it ended up.
            if (unit->parent() == grid) push.Address(unit->GetComponent<GridListenComponent>());
        }
        pushes_.push_back(std::move(push));
    }

    /// For every listener on `grid`.
    void AddContents(const EntityPtr& grid) {
        Push push;
        for (const auto* listener : grid->GetComponentsInChildren<GridListenComponent>())
            push.Address(listener);
        // The listeners are collected first, so no message is built for a node where nobody
        // listens.
        if (push.sessions.empty()) return;
        push.message = Map::GetProto(grid->Children()).value();
        pushes_.push_back(std::move(push));
    }

    void Deliver() const {
        for (const auto& push : pushes_) {
            for (auto* session : push.sessions) {
                // The variant lets one list hold both kinds of push in order, and the generic
                // lambda picks the `SyncMapMessage` overload for the kind at hand.
                std::visit([session](const auto& message) { session->SyncMapMessage(message); },
                           push.message);
            }
        }
    }

private:
    struct Push {
        void Address(const GridListenComponent* listener) {
            // Units without a listen component arrive here as null, and a listener may have no
            // session. Both are skipped, so `Deliver` can use its pointers unchecked.
            if (listener && listener->arg) sessions.push_back(listener->arg);
        }

        std::variant<SYNC_UPDATE_POSITION, SYNC_MAP_NODE_INFO> message;
        std::vector<MapSession*> sessions;
    };

    std::vector<Push> pushes_;
};

}  // namespace

void Map::SyncListener() {
    if (!changed_) return;

    Outbox outbox;
    // Positions are queued ahead of all contents, because a contents message is filled with units
    // only. A listener that moved thus learns where it stands before it hears what stands there.
    for (const auto& node : nodes_) {
        if (!node.entered.empty()) outbox.AddPosition(node.grid, node.entered);
    }
    for (const auto& node : nodes_) {
        if (!node.entered.empty()) outbox.AddContents(node.grid);
    }
    // These contents go to the listeners who stayed behind. A unit that left is no longer under
    // the node and gets nothing from it.
    for (const auto& node : nodes_) {
        if (node.anyLeft) outbox.AddContents(node.grid);
    }

    // The change records are cleared before delivery. A client's answer may change the map while
    // `Deliver` runs, and clearing afterwards would wipe that change before the next call could
    // report it.
    for (auto& node : nodes_) {
        node.entered.clear();
        node.anyLeft = false;
    }
    changed_ = false;
    outbox.Deliver();
}

SYNC_UPDATE_POSITION Map::GetProto(Vector2Int position) {
    SYNC_UPDATE_POSITION message;
    *message.mutable_position() = GameLogic::Object2Proto::ToProto(position);
    return message;
}

std::optional<SYNC_MAP_NODE_INFO> Map::GetProto(const std::vector<EntityPtr>& entities) {
    if (entities.empty()) return std::nullopt;

    SYNC_MAP_NODE_INFO message;
    auto& units = *message.mutable_node()->mutable_units();
    for (const auto& entity : entities) {
        if (auto unit = GameLogic::Object2Proto::ToProto(*entity)) {
            units.Add(std::move(*unit));
        } else {
            // An entity that is no map unit is logged and left out, and the rest of the node is
            // still sent.
            Engine::Log::Error("不是地图单位:" + entity->ToString());
        }
    }
    return message;
}

}  // namespace ZelvoEngine::Example::Map
