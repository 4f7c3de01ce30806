#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ui/framework/PageControls.h"

/// The part of every page that drives widgets: lists, tabs, bars and countdowns. A widget is attached to its
/// node on first use; a missing node throws.
class PageWidgets : public PageControls {
public:
    template <class T>
    Handle<T> GetWidget(const Target& target) const {
        return GetChild(target)->GetOrAddComponent<T>();
    }

    void SetItemList(const Target& target, int count, RowRender render);

    /// One row for each element, drawn by `render(element, row)`. The widget keeps the list, as it may draw
    /// rows later.
    template <std::ranges::random_access_range List, class Render>
    void SetItemList(const Target& target, List list, Render render) {
        const auto kept = std::make_shared<const List>(std::move(list));
        SetItemList(target, static_cast<int>(std::ranges::size(*kept)),
                    [kept, render](int index, const Node& row) { render((*kept)[index], row); });
    }

    /// Rows of "lblName" and "lblName/txtValue".
    void SetInfoRows(const Target& target, std::vector<InfoRow> rows);
    /// Rows that are buttons with the caption "Text".
    void SetButtons(const Target& target, std::vector<PageOption> buttons);
    void SetConstList(const Target& target, const RowRender& render);
    void ScrollToTop(const Target& list) const;

    void SetTabList(const Target& target, int count, RowRender render, TabChange change, int selectIndex = 0,
                    bool isIgnoreRepeat = true);
    /// Tabs with their labels in "lblName". `onSelect` runs at once for the first selection, and again
    /// whenever another tab is chosen.
    void SetTabs(const Target& target, std::vector<std::string> labels, std::function<void(int)> onSelect,
                 int selectIndex = 0);

    void SetProgressBar(const Target& target, float value);
    /// Counts `time` seconds down for as long as the node stays active.
    void SetSecondTimer(const Target& target, int time, std::function<void(int)> render, Action complete);
    void SetMapContent(const Target& target, const RowRender& renderNode, const RowRender& renderVerRoad,
                       const RowRender& renderHorRoad);
};
