/*
 * Hands content and callbacks to widget components that `GetWidget` attaches to a node on first
 * use and finds again later, so a repeated call refills the same widget. Row callbacks may run
 * after the setter has returned, so they hold copies of their data, and they capture `this` to
 * reach the control setters.
 */
#include "ui/framework/PageWidgets.h"

#include "core/time/SecondTimer.h"
#include "ui/widgets/ConstList.h"
#include "ui/widgets/ItemList.h"
#include "ui/widgets/MapLayoutGroup.h"
#include "ui/widgets/ProgressBar.h"
#include "ui/widgets/ToggleList.h"

void PageWidgets::SetItemList(const Target& target, int count, RowRender render) {
    GetWidget<ItemList>(target)->SetContent(count, std::move(render));
}

void PageWidgets::SetInfoRows(const Target& target, std::vector<InfoRow> rows) {
    SetItemList(target, std::move(rows), [this](const InfoRow& info, const Node& row) {
        SetTextContent(row / "lblName", info.label);
        SetTextContent(row / "lblName/txtValue", info.value);
    });
}

void PageWidgets::SetButtons(const Target& target, std::vector<PageOption> buttons) {
    SetItemList(target, std::move(buttons), [this](const PageOption& option, const Node& button) {
        SetTextContent(button / "Text", option.label);
        // The row node itself is the button, and its caption is a child. Drawing a row again
        // replaces its action and does not add a second one.
        SetButtonAction(button, option.action);
    });
}

void PageWidgets::SetConstList(const Target& target, const RowRender& render) {
    GetWidget<ConstList>(target)->SetContent(render);
}

void PageWidgets::ScrollToTop(const Target& list) const {
    GetChild(list)->view().Call("scrollToTop");
}

void PageWidgets::SetTabList(const Target& target, int count, RowRender render, TabChange change,
                             int selectIndex, bool isIgnoreRepeat) {
    GetWidget<ToggleList>(target)->SetContent(count, std::move(render), std::move(change), selectIndex,
                                              isIgnoreRepeat);
}

void PageWidgets::SetTabs(const Target& target, std::vector<std::string> labels,
                          std::function<void(int)> onSelect, int selectIndex) {
    // `labels` is captured by copy, since tabs may be drawn after this call and the count below
    // still needs the original.
    const auto render = [this, labels](int index, const Node& tab) {
        SetTextContent(tab / "lblName", labels[index]);
    };
    const auto change = [onSelect](int index, bool isOn, const Node&) {
        // The widget also reports a tab going off. A move from tab 0 to tab 2 must call
        // `onSelect(2)` and nothing for tab 0.
        if (isOn) onSelect(index);
    };
    SetTabList(target, static_cast<int>(labels.size()), render, change, selectIndex);
}

void PageWidgets::SetProgressBar(const Target& target, float value) {
    GetWidget<ProgressBar>(target)->SetValue(value);
}

void PageWidgets::SetSecondTimer(const Target& target, int time, std::function<void(int)> render,
                                 Action complete) {
    GetWidget<SecondTimer>(target)->SetContent(time, std::move(render), std::move(complete));
}

void PageWidgets::SetMapContent(const Target& target, const RowRender& renderNode,
                                const RowRender& renderVerRoad, const RowRender& renderHorRoad) {
    GetWidget<MapLayoutGroup>(target)->SetContent(renderNode, renderVerRoad, renderHorRoad);
}
