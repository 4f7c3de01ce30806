/*
 * Keeps a stack of page handles whose last element is the top page. A page is pushed after its
 * `Create` and before it is opened, and leaves the stack before it is closed.
 */
#include "ui/framework/PageList.h"

#include "core/assets/AssetManager.h"
#include "ui/framework/BasePage.h"

bool PageList::LoseFocus() {
    const auto page = TryPeek();
    if (page) page->LoseFocus();
    return bool(page);
}

bool PageList::HideTopPage() {
    const auto page = TryPeek();
    if (!page) return false;
    page->LoseFocus();
    page->gameObject()->SetActive(false);
    return true;
}

bool PageList::TryFocusTopPage() {
    const auto page = TryPeek();
    if (!page) return false;
    // Undoes the deactivation in `HideTopPage`, so the page is active again before its `ReFocus`
    // runs.
    page->gameObject()->SetActive(true);
    page->ReFocus();
    return true;
}

bool PageList::TryCloseTopPage() {
    if (pages_.empty()) return false;
    const auto page = pages_.back();
    // Popped first, so that code run by the page's `Close` already finds the next page on top.
    pages_.pop_back();
    DestroyPage(page);
    return true;
}

bool PageList::TryClosePage(const Page& page) {
    if (std::erase(pages_, page) == 0) return false;
    DestroyPage(page);
    return true;
}

PageList::Page PageList::TryPeek() const {
    return pages_.empty() ? Page() : pages_.back();
}

void PageList::Clear() {
    while (!pages_.empty()) TryCloseTopPage();
}

std::string PageList::GetPageAssetPath(const std::string& pageType) {
    return "UI/" + pageType + ZelvoGame::AssetManager::TemplateExtension;
}

Node PageList::InstantiatePage(const std::string& pageType) const {
    return ZelvoGame::AssetManager::InstantiateByPool(GetPageAssetPath(pageType), root_);
}

void PageList::Push(BasePage& page) {
    page.Create();
    pages_.emplace_back(&page);
}

void PageList::Open(NormalPage& page) {
    page.OnOpen();
}

void PageList::DestroyPage(const Page& page) {
    if (!page) return;
    // The node is taken before `Close` and released after it, as the page is a component of that
    // node.
    auto node = page->gameObject();
    page->Close();
    ZelvoGame::AssetManager::Release(node, 0);
}
