#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "protocol/GameProtocol.pb.h"
#include "ui/framework/PageTypes.h"

// The openers of the common dialogs. Each fixes the dialog's stack, and whether the page under it keeps the
// focus. A dialog closes before it calls back, so that page has its replies again by then.

// These take the focus.

void OpenRewardPage(std::vector<GameProtocol::PB_REWARD> rewards);
void OpenRewardPage(const google::protobuf::RepeatedPtrField<GameProtocol::PB_REWARD>& rewards);
void OpenHelpPage(std::vector<HelpEntry> arg);
void OpenCommonConfirmPage(std::string title, std::string content, std::function<void(bool)> confirm,
                           bool isBgClose = true);
/// Asks the player to choose between two things, named on the buttons, over a shade that does not close it.
/// `choose` hears true for the first.
void OpenCommonChoicePage(std::string title, std::string content, std::pair<std::string, std::string> labels,
                          std::function<void(bool)> choose);
/// Tells something, over a shade that does not close it, with the one button "确定", after which `then` runs.
void OpenCommonNoticePage(std::string title, std::string content, Action then = {});
/// `getDes` gives the lines that describe a chosen number. `confirm` never hears of 0.
void OpenCommonNumPage(std::string title, std::function<std::vector<std::string>(int)> getDes,
                       std::function<void(int)> confirm, int minNum, int maxNum);
/// A bar that fills over `time` seconds.
void OpenProgressPage(std::string title, float time, Action callback);
/// A full page, which stays open when an option is chosen. `hubButton` is the hub's button that opens it, for
/// a menu that sits on the hub: a tap beside that menu goes on to the hub.
void OpenCommonGridPage(std::string title, std::vector<PageOption> options, Node hubButton = {});

/// Closes every page and replays the battle. `customOverAction` takes the place of the result page.
void OpenBattlePage(GameProtocol::PB_BATTLE_RECORD record, Action customOverAction = {});

// These leave the focus where it is.

void OpenCommonConfirmPage2(std::string title, std::string content, std::function<void(bool)> confirm,
                            bool isBgClose = true);
/// `listRender` fills the list, whose rows have "txtName" and "txtCount" and lie on a dark ground.
void OpenCommonListPage(std::string title, std::function<void(const Node& items)> listRender);
void OpenCommonTabListPage(
    std::function<void(const Node& title, const Node& tabs, const Node& items)> callback);
/// Waits for the online server's next reply, and runs `outAction` if none comes in `timeout` seconds.
void OpenNetLoadingPage(std::string title, float timeout, Action outAction = {});

/// Runs the steps, three a frame, under a bar that goes away however the routine ends.
Routine RunWithProgress(std::string title, std::vector<Action> steps);
