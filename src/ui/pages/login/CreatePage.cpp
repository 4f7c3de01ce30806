/*
 * Fills the name field with a drawn name, which the player may redraw or edit, and checks it on
 * confirming. A name that passes goes out as a registration request, and a successful answer
 * enters the hub.
 */
#include "ui/pages/login/CreatePage.h"

#include <algorithm>

#include "config/names/GetNameHelper.h"
#include "core/text/Utf8.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/login/LoginPage.h"

namespace {

constexpr const char* NameField = "content/inputName";
constexpr std::size_t ShortestName = 2;
constexpr std::size_t LongestName = 5;

bool IsChinese(char32_t character) {
    // Both ends count; Latin letters, digits and spaces fall outside.
    return character >= U'\u4e00' && character <= U'\u9fa5';
}

}  // namespace

bool CreatePage::IsValidChineseName(std::string_view input) {
    const auto characters = Utf8::Decode(input);
    // The size test also turns away an empty name, for which all_of alone would be true.
    return characters.size() >= ShortestName && std::ranges::all_of(characters, IsChinese);
}

bool CreatePage::IsValidNameLength(std::string_view input) {
    // Counts characters, not bytes: five Chinese characters pass although they take 15 bytes in
    // UTF-8.
    const auto length = Utf8::Length(input);
    return length >= ShortestName && length <= LongestName;
}

void CreatePage::OnOpen() {
    BindClose();
    DrawName();
    SetButtonAction("content/btnRandom", [this] { DrawName(); });
    SetButtonAction("content/btnConfirm", [this] { Confirm(); });
}

BasePage::Events CreatePage::GetNetEvents() {
    return {Regist(&CreatePage::McCsRegist)};
}

void CreatePage::DrawName() {
    SetInputFieldContent(NameField, GetNameHelper::GetManName());
}

void CreatePage::Confirm() {
    const auto name = GetInputFieldText(NameField);
    // The first check that fails gives the only tip, and nothing is sent.
    if (ConfigManager::CheckSensitiveWords(name)) return ErrorTip("角色名中存在非法字符");
    if (!IsValidChineseName(name)) return ErrorTip("角色姓名必须全部是汉字!");
    if (!IsValidNameLength(name)) return ErrorTip("姓名长度必须大于一位小于为六位!");

    CS_REGIST_REQ req;
    req.set_acc("test");
    req.set_name(name);
    send().REGIST(req);
}

void CreatePage::McCsRegist(const CS_REGIST_RSP& rsp) {
    if (rsp.ret() == 0) EnterHub("注册成功!");
}
