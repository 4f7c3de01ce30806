/*
 * Ties a page's message registrations to its focus. `Create` and `ReFocus` register, `LoseFocus`
 * and `Close` remove, and `removeActions_` holds the removers in between.
 */
#include "ui/framework/BasePage.h"

#include "engine/Log.h"
#include "ui/framework/UIManager.h"

SendHandler& BasePage::send() {
    return NetManager::Send();
}

ZelvoEngine_Chat::NetManager& BasePage::netManager() {
    return *ZelvoEngine_Chat::NetManager::I();
}

void BasePage::CloseSelf() {
    UIManager::ClosePage(this);
}

void BasePage::BindClose(const Target& button) {
    SetButtonAction("mask", CloseCurPage);
    SetButtonAction(button, CloseCurPage);
}

void BasePage::BindHelp(std::vector<HelpEntry> help, const Target& button) {
    SetButtonAction(button, [entries = std::move(help)] { OpenHelpPage(entries); });
}

// Rows and buttons are set even when empty, which clears those of the record shown before.
void BasePage::ShowRecord(RecordSheet sheet) {
    const auto common = GetChild("content/common");
    BindClose(common / "title/btnClose");
    if (!sheet.help.empty()) BindHelp(std::move(sheet.help), common / "title/btnHelp");
    if (!sheet.title.empty()) SetTextContent(common / "title/lblTitle", sheet.title);
    if (sheet.icon) SetImageSprite(common / "icon/icon", sheet.icon);
    if (sheet.description) SetTextContent(common / "txtDes/Viewport/Content/text", *sheet.description);
    SetInfoRows(common / "listContent", std::move(sheet.rows));
    SetButtons(common / "btns", std::move(sheet.buttons));
}

// A pooled page may have been closed while out of focus, so the flag is reset here.
void BasePage::Create() {
    isLoseFocus_ = false;
    RegistEvent();
}

void BasePage::RegistEvent() {
    // Leftover removers mean that the old registrations still stand; adding to them would handle a
    // message twice.
    if (!removeActions_.empty()) {
        Engine::Log::Error("上次注册事件没有清空 TODO");
        ClearEvent();
    }
    for (const auto hook : {&BasePage::GetEvents, &BasePage::GetNetEvents, &BasePage::GetChatEvents}) {
        std::ranges::move((this->*hook)(), std::back_inserter(removeActions_));
    }
}

void BasePage::ClearEvent() {
    // The list is emptied before the removers run, so a call back into here finds nothing to
    // remove again.
    for (const auto& remove : std::exchange(removeActions_, {})) remove();
}

void BasePage::LoseFocus() {
    isLoseFocus_ = true;
    ClearEvent();
    OnLoseFocus();
}

void BasePage::ReFocus() {
    // Without this check, a page that never lost the focus would register again.
    if (!isLoseFocus_) return;
    isLoseFocus_ = false;
    RegistEvent();
    OnReFocus();
}

void BasePage::Close() {
    ClearEvent();
    ReleaseControls();
    OnClose();
}
