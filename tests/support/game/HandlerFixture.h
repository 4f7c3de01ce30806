#pragma once

#include <algorithm>

#include "support/game/SessionFixture.h"

/// A role that is signed in and has its level tracks and its plan, but neither items nor tasks.
class HandlerFixture : public SessionFixture {
protected:
    using Names = std::vector<std::string>;

    void SetUp() override {
        SessionFixture::SetUp();
        SignIn();
        gameData().Clear<GameLogic::DB_Item>();
        gameData().Clear<GameLogic::DB_Task>();
        gameData().GetBattlePlan(0);
        for (const auto type : {LevelType::Forging, LevelType::Alchemy}) gameData().GetLevelData(type);
    }

    /// The `ret` of a request. If it is refused, it must not have changed anything.
    template <class Request, class... Args>
    int Ret(fmt::format_string<Args...> fields = "", Args&&... args) {
        const int ret = Send<Request>(fields, std::forward<Args>(args)...).ret();
        if (ret != 0) {
            EXPECT_EQ(Pushes(), Names{}) << "refused with " << ret;
        }
        return ret;
    }

    /// Rewards as "type:arg1:arg2", one after the other.
    static std::string Listed(const google::protobuf::RepeatedPtrField<GameProtocol::PB_REWARD>& rewards) {
        std::string list;
        for (const auto& reward : rewards) {
            list += fmt::format("{}{}:{}:{}", list.empty() ? "" : " ", reward.type(), reward.arg1(),
                                reward.arg2());
        }
        return list;
    }
};
