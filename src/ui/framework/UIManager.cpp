/*
 * Keeps the interface's pages in one PageList for each layer, and shows the common tip in the
 * popups' layer. The constructor makes the layers, and the static methods reach the lists through
 * Current(). Focus changes search from the top list down, while closing a page looks for it in the
 * popups and then the full pages.
 */
#include "ui/framework/UIManager.h"

#include <ranges>

#include "core/assets/ObjectPool.h"
#include "ui/framework/BasePage.h"
#include "ui/framework/TipCanvas.h"
#include "ui/framework/UISystem.h"

namespace {

constexpr int LayerCount = 3;

}  // namespace

UIManager::UIManager() : system_(UISystem::Create()) {
    // The order fixes what the accessors return: layer 0 is the constant list, 1 the full pages, 2
    // the popups.
    for (const auto& layer : system_->Init(LayerCount)) pageLists_.emplace_back(layer);
}

UIManager::~UIManager() {
    if (system_) system_->gameObject()->Destroy();
}

PageList::Page UIManager::GetCurPage() {
    const auto popup = tipPageList().TryPeek();
    return popup ? popup : activePageList().TryPeek();
}

Node UIManager::Canvas() {
    return Current().system_->gameObject();
}

std::vector<Node> UIManager::OpenPages() {
    std::vector<Node> nodes;
    for (const auto& list : Current().pageLists_) {
        for (const auto& page : list.pages()) nodes.push_back(page->gameObject());
    }
    return nodes;
}

void UIManager::LoseFocusCurPage() {
    for (auto& list : Current().pageLists_ | std::views::reverse) {
        if (list.LoseFocus()) return;
    }
}

void UIManager::FocusCurPage() {
    for (auto& list : Current().pageLists_ | std::views::reverse) {
        if (list.TryFocusTopPage()) return;
    }
}

void UIManager::ClosePage(const PageList::Page& page) {
    if (tipPageList().TryClosePage(page) || activePageList().TryClosePage(page)) FocusCurPage();
}

void UIManager::CloseAllPage() {
    for (auto& list : Current().pageLists_) list.Clear();
}

void UIManager::CommonTip(const std::string& msg, float showTime, Color color) {
    auto& self = Current();
    if (self.lastCommonTip_) self.lastCommonTip_->SetActive(false);

    const auto create = [&] { return Engine::GameObject::Instantiate(*self.system_->GetTip()); };
    self.lastCommonTip_ = ZelvoGame::ObjectPool::GetObject("_CommonTip", create, tipPageList().root());
    // The pool can hand back a used tip, so the lift left from its last showing is cleared.
    self.lastCommonTip_->view().Set("lift", 0.0);
    WriteTip(self.lastCommonTip_->Find("content/text"), msg, color);
    ZelvoGame::ObjectPool::Release(self.lastCommonTip_, showTime);
}

Node UIManager::ShownCommonTip() {
    // The field keeps its tip after the release, so only the active flag tells whether it still
    // shows.
    const auto& tip = Current().lastCommonTip_;
    return tip && tip->ActiveSelf() ? tip : Node{};
}
