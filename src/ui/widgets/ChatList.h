#pragma once

#include <deque>

#include "ui/widgets/SceneObjectPool.h"
#include "ui/widgets/Widget.h"

/// A log of messages, in which the row that leaves at the top comes back at the bottom.
class ChatList : public Widget {
public:
    void SetContent(int count, RowRender renderAction);
    /// Appends and renders a row for the newest message.
    void Add();
    /// Throws if there is no row.
    void RemoveTop();

private:
    RowRender renderAction_;
    std::deque<Node> itemList_;
    ZelvoGame::SceneObjectPool objectPool_{[this] { return CreateRow(); }};
};
