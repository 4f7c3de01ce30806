/*
 * Passes page tips on to UIManager and reward tips to TipCanvas, error tips differing only in
 * their colour.
 */
#include "ui/framework/Tips.h"

#include "client/GameCache.h"
#include "config/GameColor.h"
#include "protocol/codes/ShortNames.h"
#include "ui/framework/TipCanvas.h"
#include "ui/framework/UIManager.h"
#include "ui/text/ItemText.h"

namespace {

constexpr float RewardTipTime = 2;

}  // namespace

void CommonTip(const std::string& msg, float showTime) {
    UIManager::CommonTip(msg, showTime);
}

void ErrorTip(const std::string& msg, float showTime) {
    UIManager::CommonTip(msg, showTime, GameColor::TipColor);
}

void RewardTip(const PB_REWARD& reward) {
    const auto name = GetRewardName(reward);
    // An item named A with an arg2 of 3 reads "Ax3"; the same text goes to the tip and the message
    // log.
    const auto text = name ? fmt::format("{0}x{1}", *name, reward.arg2()) : std::string();
    ZelvoGame::TipCanvas::I()->Show(text, Color::White(), RewardTipTime);
    GameCache::AddSystemMessage("获得:" + text);
}
