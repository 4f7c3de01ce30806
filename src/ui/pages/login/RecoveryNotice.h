#pragma once

#include <string>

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
Notice NoticeOf(const Recovered::ArrivalKept& found);

/// Opens the notice of a recovery in the common dialog, with its one button.
void OpenRecoveryNotice(const Recovery& found);
