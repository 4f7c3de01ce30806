#pragma once

#include <vector>

#include "ui/widgets/Widget.h"

/// A list whose rows are made from the view's "template" once and then reused. With a "time" above zero the
/// rows appear that many seconds apart.
class ItemList : public Widget {
public:
    /// Shows and renders exactly `count` rows; the surplus stays hidden for later.
    virtual void SetContent(int count, RowRender renderAction);

    void RefreshItem(int index);
    /// Renders every row made, the hidden ones too.
    void RefreshAllItem();
    void AddItem(int count);
    void DeleteItem(int index);
    int GetItemListCount() const { return static_cast<int>(itemList_.size()); }
    void ClearItemList();

private:
    Routine ShowOneByOne(int count, float time);
    void ShowItem(int index);

    std::vector<Node> itemList_;
    RowRender renderAction_;
    Engine::RoutineHandle setContentRoutine_;
};
