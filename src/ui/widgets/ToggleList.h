#pragma once

#include <vector>

#include "ui/widgets/Widget.h"

/// Tabs or choices made from the view's "template". If the view "isExclusive", turning one on turns the
/// others off, and the chosen one stays on when tapped again unless the view "allowsNone".
class ToggleList : public Widget {
public:
    /// A negative `selectIndex` selects nothing, and one past the end the first tab. With `isIgnoreRepeat`,
    /// `onChange` does not hear of the selected tab being turned on again.
    void SetContent(int count, RowRender renderAction, TabChange onChange, int selectIndex,
                    bool isIgnoreRepeat);

    /// Renders the selected tab again.
    void Refresh();

private:
    void OnToggled(int index, bool isOn);
    void Render(int index);
    bool IsAnyOn() const;

    std::vector<Engine::Handle<Engine::Toggle>> toggles_;
    RowRender renderAction_;
    TabChange onChange_;
    bool isIgnoreRepeat_ = false;
    int curSelectIndex_ = -1;
};
