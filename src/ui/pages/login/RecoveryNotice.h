#pragma once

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
/// Why the login page offers no login: the save that arrived at `save` cannot be read.
std::string UnreadableSaveAdvice(const std::filesystem::path& save);

/// Opens the notice of a recovery in the common dialog, with its one button, after which `then` runs.
void OpenRecoveryNotice(const Recovery& found, Action then = {});
