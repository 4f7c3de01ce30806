/*
 * Lists the player's pets on top of the bulk list in the base class. RefreshList hands each pet to
 * ShowRow, which draws the row, opens the pet's page on a tap and supplies the release for its
 * tick. A release that succeeds asks for a new list through RefreshSoon.
 */
#include "ui/pages/pets/PetPage.h"

#include "core/assets/GameAsset.h"
#include "protocol/codes/ShortNames.h"
#include "ui/pages/pets/PetInfoPage.h"
#include "ui/pages/pets/PetTraits.h"

void PetPage::OnOpen() {
    OpenBulkList({"全部"},
                 {{"灵兽获取", "通过[坊市]-[灵石商人]可以购买随机灵兽,使用后可以获取一个随机灵兽,品质随机"},
                  {"灵兽升级", "通过炼丹系统的培养丹可以提升灵兽等级"}});
}

BasePage::Events PetPage::GetNetEvents() {
    return {Regist(&PetPage::McCsPetDec), Regist(&PetPage::McCsPetLock)};
}

void PetPage::RefreshList() {
    SetRows(PetManager::GetPets(), std::bind_front(&PetPage::ShowRow, this));
}

void PetPage::ShowRow(const PetManager::Ptr& pet, const Node& row) {
    const auto& species = SpeciesOf(*pet);
    const auto name = species.Name + LockMark(pet->is_lock());

    SetTextContentAndQualityColor(row / "txtName", name, PetManager::GetGameQualityType(*pet), true);
    SetTextContent(row / "txtState", "等级:{0}", pet->lv());
    SetImageSprite(row / "icon", GameAsset::GetMonsterIcon(species));
    SetButtonAction(row, [pet] { OpenPage<PetInfoPage>(pet); });
    // The lock state goes along with the tick, and the release needs only the guid, not the pet.
    BindTick(row, pet->is_lock(), [guid = pet->guid()] { PetInfoPage::Release(guid); });
}

void PetPage::McCsPetDec(const CS_PET_DEC_RSP& rsp) {
    if (PetInfoPage::ReportRelease(rsp)) RefreshSoon();
}
