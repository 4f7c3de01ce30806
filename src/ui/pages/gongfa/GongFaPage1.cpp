/*
 * Opens a sheet with a close button and the name of the config entry under key 1, coloured by its
 * quality.
 */
#include "ui/pages/gongfa/GongFaPage1.h"

void GongFaPage1::OnOpen() {
    SetButtonAction("content/btnClose", CloseCurPage);
    const auto& curConfig = ConfigManager::Require<GongFaInfoConfig>(1);
    SetTextContentAndQualityColor("content/name/txtName", curConfig.Name, curConfig.Quality, false);
}
