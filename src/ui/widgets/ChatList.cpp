/*
 * Keeps the message rows in a queue and recycles them through a private pool.
 */
#include "ui/widgets/ChatList.h"

void ChatList::SetContent(int count, RowRender renderAction) {
    while (!itemList_.empty()) RemoveTop();
    renderAction_ = std::move(renderAction);
    for (int index = 0; index < count; ++index) Add();
}

void ChatList::Add() {
    const auto row = objectPool_.Create(gameObject());
    itemList_.push_back(row);
    // The index is the row's place at this moment: with three rows, a RemoveTop and an Add render
    // index 2 again.
    if (const auto render = renderAction_) render(static_cast<int>(itemList_.size()) - 1, row);
}

void ChatList::RemoveTop() {
    // at throws on an empty list before pop_front, which has no such check, is reached.
    objectPool_.Release(itemList_.at(0));
    itemList_.pop_front();
}
