#pragma once

#include <exception>
#include <filesystem>
#include <string>

#include "engine/Action.h"

#include "store/SaveRecovery.h"

/// What the player is told of the save that the start, or the first save, recovered: a title, and what
/// became of the save and where its files lie, each line whole within the dialog.
struct Notice {
    std::string title;
    std::string text;
};

Notice NoticeOf(const Recovered::SpareOpened& found);
Notice NoticeOf(const Recovered::BothSetAside& found);
Notice NoticeOf(const Recovered::DamagedSetAside& found);
/// The question of a spare found where the save is missing: the player may have removed the save to start
/// over, or lost it.
Notice NoticeOf(const Recovered::LoneSpareFound& found);
Notice NoticeOf(const Recovered::LoneSpareKept& found);
Notice NoticeOf(const Recovered::LoneSpareLeft& found);
Notice NoticeOf(const Recovered::ArrivalKept& found);
/// Where the player who started over finds the spare, kept under another name than the question gave,
/// which had been taken meanwhile.
Notice NoticeOf(const Recovered::KeptElsewhere& found);
Notice NoticeOf(const Recovered::NotStartedOver& found);
/// That the save which arrived while the player was asked cannot be read, for the reason of `failure`, in the
/// words of the start's refusal, and where the file behind the save's name `save` lies.
Notice UnreadableArrivalNotice(const std::exception_ptr& failure, const std::filesystem::path& save);
/// Why the login page offers no login: the save that arrived cannot be read, said as the notice says it.
std::string UnreadableSaveAdvice(const std::exception_ptr& failure, const std::filesystem::path& save);

/// Opens the notice of a recovery in the common dialog, with its one button, after which `then` runs.
void OpenRecoveryNotice(const Recovery& found, Action then = {});
