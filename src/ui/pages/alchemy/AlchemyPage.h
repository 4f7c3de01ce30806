#pragma once

#include "ui/framework/BasePage.h"

/// Makes pills from recipes: what each takes and yields, and one attempt or a batch of them.
class AlchemyPage : public NormalPage {
    void OnOpen() override;
    Events GetNetEvents() override;

    void ShowTier(int tier);
    void ShowFormula();
    void ShowItem(const Node& row, int itemId);
    void ShowLevel();

    void MakeOne();
    void MakeBatch();
    /// Tells the player if one attempt's materials are lacking.
    bool CheckMats() const;
    void McCsMakeDanyao(const GameProtocol::CS_MAKE_DANYAO_RSP& rsp);

    /// Null only while "content/info", which holds the buttons, is hidden.
    const AlchemyFormulaConfig* curSelectFormula_ = nullptr;
};
