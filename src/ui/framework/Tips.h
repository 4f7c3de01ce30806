#pragma once

#include <string>
#include <string_view>

#include "protocol/GameProtocol.pb.h"

/// Seconds that a page's tip stays.
inline constexpr float TipTime = 1.5f;

void CommonTip(const std::string& msg, float showTime = TipTime);
void ErrorTip(const std::string& msg, float showTime = TipTime);

/// Whether the response is a refusal; if so, `prefix` and its `ret` are shown as an error tip.
///
///     if (ReportRefusal(rsp, "突破失败:")) return;
template <class Response>
bool ReportRefusal(const Response& rsp, std::string_view prefix) {
    if (rsp.ret() != 0) ErrorTip(std::string(prefix) + std::to_string(rsp.ret()));
    return rsp.ret() != 0;
}

/// Shows a reward as a sliding tip, and notes it in the system log.
void RewardTip(const GameProtocol::PB_REWARD& reward);

template <std::ranges::range Rewards>
void RewardTip(const Rewards& rewards) {
    for (const GameProtocol::PB_REWARD& reward : rewards) RewardTip(reward);
}
