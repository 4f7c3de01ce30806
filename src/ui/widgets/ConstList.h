#pragma once

#include "ui/widgets/Widget.h"

/// A list whose rows are the named children that its template already has.
class ConstList : public Widget {
public:
    /// Renders the active children in order; an inactive one uses up no index.
    void SetContent(const RowRender& render);
};
