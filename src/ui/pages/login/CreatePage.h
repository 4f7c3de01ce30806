#pragma once

#include <string_view>

#include "ui/framework/BasePage.h"

/// Lets a new player name their role.
class CreatePage : public NormalPage {
public:
    /// Two or more characters, all of them Chinese.
    static bool IsValidChineseName(std::string_view input);
    static bool IsValidNameLength(std::string_view input);

private:
    void OnOpen() override;
    Events GetNetEvents() override;

    void DrawName();
    void Confirm();

    void McCsRegist(const GameProtocol::CS_REGIST_RSP& rsp);
};
