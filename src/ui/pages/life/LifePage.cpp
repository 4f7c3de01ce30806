/*
 * Ties each button of the menu to the page it opens, all of it set up once per opening.
 */
#include "ui/pages/life/LifePage.h"

#include "ui/pages/alchemy/AlchemyPage.h"
#include "ui/pages/forging/ForgingPage.h"
#include "ui/pages/formation/PreBattlePage.h"
#include "ui/pages/herbs/PlantPage.h"
#include "ui/pages/pets/PetPage.h"
#include "ui/pages/role/CultivationPage.h"

void LifePage::OnOpen() {
    BindClose();
    // The handlers capture nothing, so they rely on no state of this page; a new entry needs a
    // button at the matching path.
    SetButtonAction("content/list/btnAlchemy", [] { OpenPage<AlchemyPage>(); });
    SetButtonAction("content/list/btnPlant", [] { OpenPage<PlantPage>(); });
    SetButtonAction("content/list/btnForging", [] { OpenPage<ForgingPage>(); });
    SetButtonAction("content/list/btnCultivation", [] { OpenPage<CultivationPage>(); });
    SetButtonAction("content/list/btnPet", [] { OpenPage<PetPage>(); });
    SetButtonAction("content/list/btnBattle", [] { OpenPage<PreBattlePage>(); });
}
