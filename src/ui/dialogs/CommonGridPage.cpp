#include "ui/dialogs/CommonGridPage.h"

#include <cmath>

#include "engine/devices/Input.h"

namespace {

bool IsUnderPointer(const Node& node) {
    if (!node || !Engine::Input::Exists()) return false;
    const auto offset = Engine::Input::MousePosition() - node->view().Position();
    const auto size = node->view().Size();
    return std::abs(offset.x) <= size.x / 2 && std::abs(offset.y) <= size.y / 2;
}

}  // namespace

void CommonGridPage::OnOpen(CommonGridPageArg arg) {
    BindClose();
    SetTextContent("content/title/lblTitle", arg.title);
    SetButtons("content/list", std::move(arg.options));

    SetPassesTaps(static_cast<bool>(arg.hubButton));
    // The shade of a menu on the hub closes it as the press begins, and then lets the press go on to the hub,
    // unless the press is on the hub's button.
    SetButtonAction("mask", [this, hubButton = std::move(arg.hubButton)] {
        if (IsUnderPointer(hubButton)) SetPassesTaps(false);
        CloseCurPage();
    });
}

void CommonGridPage::SetPassesTaps(bool passesTaps) {
    gameObject()->view().Set("passesTaps", passesTaps);
}
