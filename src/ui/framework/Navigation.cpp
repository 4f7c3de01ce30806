/*
 * Closes pages and readies the stacks for new ones, taking the focus off pages about to be
 * covered.
 */
#include "ui/framework/Navigation.h"

#include "ui/framework/UIManager.h"

void Navigation::CloseCurPage() {
    if (!UIManager::tipPageList().TryCloseTopPage()) UIManager::activePageList().TryCloseTopPage();
    UIManager::FocusCurPage();
}

PageList& Navigation::MakeRoom(Opening opening) {
    if (opening == Opening::Const) {
        UIManager::CloseAllPage();
        return UIManager::constPageList();
    }
    if (opening == Opening::Page) {
        // `HideTopPage` fails on an empty stack; the constant page then loses its focus but stays
        // active.
        if (!UIManager::activePageList().HideTopPage()) UIManager::constPageList().LoseFocus();
        return UIManager::activePageList();
    }
    if (opening == Opening::Tip) UIManager::LoseFocusCurPage();
    return UIManager::tipPageList();
}
