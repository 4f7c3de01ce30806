#pragma once

#include "client/mirrors/GongFaManager.h"
#include "ui/framework/BasePage.h"

struct CultivationPreview;

/// A page from which idle time can be turned into cultivation: the player picks a gong fa, and then a number
/// of rounds.
class CollectingPage : public NormalPage {
protected:
    /// The seconds since the last collection, up to the limit of the role's level; none if the clock has been
    /// set back.
    static std::uint64_t GetHangTime();

    /// `hangTime` is the idle time that the preview quotes.
    void StartCollection(std::uint64_t hangTime);
    void McCsReceiveHangExp(const GameProtocol::CS_RECEIVE_HANG_EXP_RSP& rsp);

    /// Draws the page anew.
    virtual void Refresh() = 0;

private:
    static void AskForRounds(std::int64_t gongFaGuid, const CultivationPreview& preview, int maxRounds);
};
