/*
 * Passes the active children to the callback, numbered without gaps.
 */
#include "ui/widgets/ConstList.h"

void ConstList::SetContent(const RowRender& render) {
    int index = 0;
    for (const auto& child : gameObject()->Children()) {
        if (child->ActiveSelf()) render(index++, child);
    }
}
