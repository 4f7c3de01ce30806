/*
 * Keeps a list of row objects and fills them through one stored callback. SetContent shows the
 * rows at once or starts a coroutine that reveals them, and both ways go through ShowItem. The
 * coroutine works on the same rows, so it has to be stopped before they are replaced or cleared.
 */
#include "ui/widgets/ItemList.h"

#include <fmt/format.h>

#include "core/services/EngineExtend.h"
#include "engine/Log.h"

void ItemList::SetContent(int count, RowRender renderAction) {
    // An earlier reveal would otherwise go on and show rows by its own count.
    setContentRoutine_.Stop();
    renderAction_ = std::move(renderAction);
    // This hides every row, which also ends what ran on it for its last record, such as a countdown.
    EngineExtend::TryCreateItems(gameObject(), *RequireTemplate(), itemList_, count);

    if (const float time = Number("time"); time > 0) {
        setContentRoutine_ = StartCoroutine(ShowOneByOne(count, time));
        return;
    }
    for (int index = 0; index < count; ++index) ShowItem(index);
}

void ItemList::RefreshItem(int index) {
    if (index < 0 || index >= GetItemListCount()) {
        Engine::Log::Error(fmt::format("Index错误:{0}/{1}", index, GetItemListCount()));
        return;
    }
    // Callback and row are copied, so both stay alive if the callback changes this list.
    if (const auto render = renderAction_) render(index, Node(itemList_[index]));
}

void ItemList::RefreshAllItem() {
    for (int index = 0; index < GetItemListCount(); ++index) RefreshItem(index);
}

void ItemList::AddItem(int count) {
    for (int added = 0; added < count; ++added) {
        itemList_.push_back(CreateRow());
        ShowItem(GetItemListCount() - 1);
    }
}

void ItemList::DeleteItem(int index) {
    // at throws for a bad index, a negative one included, before anything is erased. Later rows
    // move down by one and are not rendered again.
    itemList_.at(index)->Destroy();
    itemList_.erase(itemList_.begin() + index);
}

void ItemList::ClearItemList() {
    // A reveal still running would ask for rows that are gone, and at in ShowItem would throw.
    setContentRoutine_.Stop();
    while (!itemList_.empty()) DeleteItem(GetItemListCount() - 1);
}

Routine ItemList::ShowOneByOne(int count, float time) {
    for (int index = 0; index < count; ++index) {
        ShowItem(index);
        // The wait follows the row: three rows at 0.5 appear at 0, 0.5 and 1 second.
        co_await Engine::WaitForSeconds(time);
    }
}

void ItemList::ShowItem(int index) {
    // The row is active before its callback runs, so work that needs an active object can start
    // there.
    itemList_.at(index)->SetActive(true);
    RefreshItem(index);
}
