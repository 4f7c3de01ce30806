/*
 * Checks how encoded requests are routed by their code to the handlers bound to them, and how
 * messages map back to sync codes. Handlers and guards are added through static functions of
 * `MessageHandle`, and `Handle` then decodes the bytes, runs the handlers and returns the answer,
 * null or an exception. `Shop` is the usual handler: its answers count its calls, which shows how
 * many handlers ran.
 */
#include "protocol/MessageHandle.h"

#include <gmock/gmock.h>

#include <thread>

#include "protocol/codes/OnlineCodes.h"
#include "protocol/codes/ShortNames.h"
#include "support/engine/LogCapture.h"
#include "support/protocol/Hex.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Decoding these bytes throws, so a test that passes them and sees no exception shows that they
// were not decoded.
const std::string Garbage = Hex("0A 05 61");

/// Answers with the number of requests that it has seen.
struct Shop {
    CS_SHOP_BUY_GOODS_RSP SHOP_BUY_GOODS(const CS_SHOP_BUY_GOODS_REQ& req) {
        counts.push_back(req.count());
        CS_SHOP_BUY_GOODS_RSP rsp;
        rsp.set_ret(static_cast<int>(counts.size()));
        return rsp;
    }
    CS_SHOP_BUY_GOODS_RSP Other(const CS_SHOP_BUY_GOODS_REQ&) { return {}; }
    bool IsClosed() const { return closed; }

    std::vector<unsigned> counts;
    bool closed = false;
};

class MessageHandleTest : public ::testing::Test {
protected:
    // Only for requests that get an answer: the result is dereferenced, so tests that expect null
    // call `Handle` themselves.
    static int Buy(const std::string& bytes = "") {
        const auto response = MessageHandle::Handle(MC_CS_SHOP_BUY_GOODS, bytes);
        return dynamic_cast<const CS_SHOP_BUY_GOODS_RSP&>(*response).ret();
    }

    LogCapture log;
    MessageHandle handle;
    Shop shop;
};

TEST_F(MessageHandleTest, EveryRequestCodeReachesItsOwnEvent) {
#define BIND(name) MessageHandle::name().Add([](const CS_##name##_REQ&) { return CS_##name##_RSP(); });
    LOCAL_REQUESTS(BIND)
#undef BIND
    for (const auto& route : Codes().Routes()) {
        // A route that `LOCAL_REQUESTS` did not bind would throw here, so the two lists have to
        // agree.
        if (route.IsPush()) continue;
        EXPECT_EQ(MessageHandle::Handle(route.code, "")->GetDescriptor(), route.reply().GetDescriptor());
    }
    EXPECT_THAT(log.TakeErrors(), IsEmpty());
}

TEST_F(MessageHandleTest, OtherCodesAreLoggedAndNotDecoded) {
    for (const int code : {3, 108, 49, 100, 115, -1, 2001}) {
        EXPECT_EQ(MessageHandle::Handle(code, Garbage), nullptr);
        EXPECT_THAT(log.TakeErrors(), ElementsAre("未处理的Code:" + std::to_string(code)));
    }
}

TEST_F(MessageHandleTest, BadBytesAreReportedBeforeAMissingHandler) {
    EXPECT_THROW(MessageHandle::Handle(MC_CS_BATTLE_PLAN_UP_SKILL, Garbage), Protocol::DecodeError);
    // Empty bytes are a valid request, so this call gets as far as the missing handler.
    EXPECT_THROW(MessageHandle::Handle(MC_CS_BATTLE_PLAN_UP_SKILL, ""), std::logic_error);
}

TEST_F(MessageHandleTest, AHandlerRunsAsOftenAsItIsBoundAndTheLastAnswerCounts) {
    MessageHandle::Bind(&shop, &Shop::SHOP_BUY_GOODS);
    MessageHandle::SHOP_BUY_GOODS().Add(&shop, &Shop::SHOP_BUY_GOODS);
    EXPECT_EQ(Buy(Hex("18 07")), 2);

    // A removal must match both object and method, and takes away one binding at a time. The first
    // two match nothing and the third leaves one of the two, so the next answer is the third
    // call's.
    Shop stranger;
    MessageHandle::SHOP_BUY_GOODS().Remove(&stranger, &Shop::SHOP_BUY_GOODS);
    MessageHandle::SHOP_BUY_GOODS().Remove(&shop, &Shop::Other);
    MessageHandle::SHOP_BUY_GOODS().Remove(&shop, &Shop::SHOP_BUY_GOODS);
    EXPECT_EQ(Buy(), 3);
    EXPECT_THAT(shop.counts, ElementsAre(7, 7, 0));

    MessageHandle::SHOP_BUY_GOODS().Remove(&shop, &Shop::SHOP_BUY_GOODS);
    EXPECT_THROW(Buy(), std::logic_error);
}

TEST_F(MessageHandleTest, ADispatchRunsTheListThatItFound) {
    MessageHandle::SHOP_BUY_GOODS().Add([&](const CS_SHOP_BUY_GOODS_REQ&) {
        MessageHandle::SHOP_BUY_GOODS().Remove(&shop, &Shop::SHOP_BUY_GOODS);
        return CS_SHOP_BUY_GOODS_RSP();
    });
    MessageHandle::Bind(&shop, &Shop::SHOP_BUY_GOODS);
    // The shop is removed during this dispatch but still runs and answers 1. The next dispatch
    // finds only the lambda, whose answer is 0.
    EXPECT_EQ(Buy(), 1);
    EXPECT_EQ(Buy(), 0);
}

TEST_F(MessageHandleTest, TheLastGuardDecides) {
    MessageHandle::Bind(&shop, &Shop::SHOP_BUY_GOODS);
    // A guard that returns true refuses the request before its bytes are decoded.
    MessageHandle::IS_SHOP_BUY_GOODS().Add([] { return true; });
    EXPECT_EQ(MessageHandle::Handle(MC_CS_SHOP_BUY_GOODS, Garbage), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("当前状态 不能处理该请求:19"));

    // `IsClosed` returns false and was added last, so it overrules the first guard until it is
    // removed.
    MessageHandle::IS_SHOP_BUY_GOODS().Add(&shop, &Shop::IsClosed);
    EXPECT_EQ(Buy(), 1);

    MessageHandle::IS_SHOP_BUY_GOODS().Remove(&shop, &Shop::IsClosed);
    EXPECT_EQ(MessageHandle::Handle(MC_CS_SHOP_BUY_GOODS, ""), nullptr);
}

TEST_F(MessageHandleTest, BindingFromSeveralThreadsLosesNothing) {
    constexpr int Threads = 4;
    constexpr int Each = 200;
    {
        // The threads join as this scope ends, so all 800 bindings are made before the dispatch
        // counts them.
        std::vector<std::jthread> threads;
        for (int i = 0; i < Threads; ++i) {
            threads.emplace_back([&] {
                for (int n = 0; n < Each; ++n) MessageHandle::Bind(&shop, &Shop::SHOP_BUY_GOODS);
            });
        }
    }
    EXPECT_EQ(Buy(), Threads * Each);
}

TEST_F(MessageHandleTest, OnlyLocalPushesHaveASyncCode) {
    EXPECT_EQ(MessageHandle::GetSyncCode(&SYNC_UPDATE_ROLE::default_instance()), 2100);

    CS_LOGIN_RSP response;
    response.set_ret(-1);
    EXPECT_EQ(MessageHandle::GetSyncCode(&response), -1);
    // A push of the other protocol has no code here either. Each failure logs the message as JSON,
    // and null logs the prefix alone.
    EXPECT_EQ(MessageHandle::GetSyncCode(&GameProtocol2::SYNC_ALL_DATA::default_instance()), -1);
    EXPECT_EQ(MessageHandle::GetSyncCode(nullptr), -1);
    const std::string prefix = "该Message不属于任何Sync协议的消息:";
    EXPECT_THAT(log.TakeErrors(), ElementsAre(prefix + R"({"ret":-1})", prefix + "{}", prefix));
}

}  // namespace
