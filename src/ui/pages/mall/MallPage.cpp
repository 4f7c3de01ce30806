/*
 * Plays an advert for one of two rewards, and asks the server for that reward only when the
 * player's callback reports that it was earned. The reply's type then decides between a reward
 * page and a tip.
 */
#include "ui/pages/mall/MallPage.h"

#include "client/phone/RewardAdTools.h"
#include "protocol/codes/ShortNames.h"

void MallPage::OnOpen() {
    BindClose();
    SetButtonAction("content/content/btnLsAds", [] { PlayAdvert(TestCommonType::Ads_GetRandomLs); });
    SetButtonAction("content/content/btnItemAds", [] { PlayAdvert(TestCommonType::Ads_GetRandomItem); });
}

BasePage::Events MallPage::GetNetEvents() {
    return {Regist(&MallPage::McCsTestCommon)};
}

void MallPage::PlayAdvert(TestCommonType reward) {
    CS_TEST_COMMON_REQ req;
    req.set_type(ToInt(reward));
    // The request is copied into the callback, since the advert may end long after this call has
    // returned.
    RewardAdTools::PlayRewardAd(ToInt(reward), [req](bool isRewarded) {
        if (isRewarded) send().TEST_COMMON(req);
    });
}

void MallPage::McCsTestCommon(const CS_TEST_COMMON_RSP& rsp) {
    const auto type = static_cast<TestCommonType>(rsp.type());
    if (type == TestCommonType::Ads_GetRandomItem) OpenRewardPage(rsp.rewards());
    if (type == TestCommonType::Ads_GetRandomLs) CommonTip(fmt::format("获取灵石:{0}", rsp.arg1()));
}
