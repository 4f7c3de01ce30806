#pragma once

#include <fmt/format.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameManager.h"
#include "protocol/codes/LocalCodes.h"
#include "support/config/ConfigFixture.h"

/// Runs the local server and plays its client: everything in both directions travels as bytes. An exception
/// that ends a request fails the test, unless the request was sent with `SendFailing`.
///
///     SignIn();
///     const auto skill = Put(DB_Skill(role().guid, 10001));
///     EXPECT_EQ(Send<CS_UP_SKILL_LEVEL_REQ>("guid: {}", skill->guid).ret(), 0);
///     EXPECT_THAT(Pushes(), ElementsAre("SYNC_UPDATE_SKILL"));
class SessionFixture : public ConfigFixture {
protected:
    using Delivery = std::shared_ptr<const Protocol::Message>;

    void StartServices() override;
    void RunFrame(float seconds = FrameTime) override;

    /// Signs the stored role in, or creates one, and returns all its data.
    GameProtocol::SYNC_ALL_DATA SignIn();

    /// Sends a request and returns its response. No frame runs.
    template <class Request>
    Protocol::ResponseOf<Request> Send(const Request& request) {
        return dynamic_cast<const Protocol::ResponseOf<Request>&>(*Ask(Protocol::CodeOf<Request>, request));
    }

    /// The same with the request's fields in text form, such as `guid: 7 name: "林远"`.
    template <class Request, class... Args>
    Protocol::ResponseOf<Request> Send(fmt::format_string<Args...> fields = "", Args&&... args) {
        return Send(Make<Request>(fields, std::forward<Args>(args)...));
    }

    /// Sends a request that must end in an exception and no response. Returns the exception's message.
    template <class Request>
    std::string SendFailing(const Request& request) {
        return Fail(Protocol::CodeOf<Request>, request.SerializeAsString());
    }
    std::string Fail(std::int32_t code, std::string_view bytes);

    /// Any message from its fields in text form. Braces are doubled, as fmt wants them.
    template <class Message, class... Args>
    static Message Make(fmt::format_string<Args...> fields = "", Args&&... args) {
        Message message;
        Parse(fmt::format(fields, std::forward<Args>(args)...), message);
        return message;
    }

    /// The names of the pushes since the last request began, in order: {"SYNC_UPDATE_ITEM", ...}.
    std::vector<std::string> Pushes() const;

    /// Those of them that are of one class.
    template <class Push>
    std::vector<Push> Pushed() const {
        std::vector<Push> found;
        for (const auto& delivery : delivered) {
            if (const auto* push = dynamic_cast<const Push*>(delivery.get())) found.push_back(*push);
        }
        return found;
    }

    static GameLogic::GameSession& session() { return GameLogic::GameManager::session(); }
    static GameLogic::SessionData& gameData() { return session().gameData(); }
    static GameLogic::DB_Role& role() { return gameData().role(); }

    /// Gives the role a record, without a push. Returns the live one.
    template <class Record>
    static std::shared_ptr<Record> Put(Record record) {
        return gameData().Add(std::move(record), false);
    }
    /// Makes the role's stack of an item hold `count`, without a push.
    static std::shared_ptr<GameLogic::DB_Item> Give(std::uint32_t itemId, std::uint32_t count);
    /// 0 if there is no stack.
    static std::uint32_t CountOf(std::uint32_t itemId);
    static void SetLevel(LevelType type, std::uint32_t lv, std::uint32_t exp = 0);

    /// Every push and response since the last request began.
    std::vector<Delivery> delivered;

private:
    static void Parse(const std::string& fields, Protocol::Message& message);
    Delivery Ask(std::int32_t code, const Protocol::Message& request);
    Delivery Exchange(std::int32_t code, std::string_view bytes);

    /// Collects the exception's message while one is expected.
    std::optional<std::string> failure_;
};
