/*
 * Runs the local server inside the test and acts as its client. Each request goes through
 * `Exchange`, which empties `delivered` and hands the bytes to the session, whose callback decodes
 * every outgoing message back into `delivered`. `Ask` insists on a response, while `Fail` insists
 * on there being none. The helpers that edit records directly send no push, so they leave that
 * list alone.
 */
#include "support/game/SessionFixture.h"

#include <google/protobuf/text_format.h>

#include <stdexcept>

#include "protocol/codes/ShortNames.h"

using namespace GameLogic;

namespace {

// Returns the live record, so changes to it are changes to the role's data, or null if there is no
// such stack.
std::shared_ptr<DB_Item> FindStack(std::uint32_t itemId) {
    const auto& data = GameManager::session().gameData();
    return data.Find<DB_Item>([itemId](const DB_Item& item) { return item.config_id == itemId; });
}

}  // namespace

void SessionFixture::StartServices() {
    ConfigFixture::StartServices();
    Start<GameManager>();
    session().BindReceiveEvent([this](std::int32_t code, std::string_view bytes) {
        delivered.push_back(Protocol::Decode(Codes().Find(code)->reply(), bytes));
    });
    session().onFailure = [this](std::int32_t code, const std::exception& error) {
        // `failure_` holds a value only while `Fail` waits for an exception; at other times an
        // exception fails the test.
        if (failure_) {
            failure_ = error.what();
        } else {
            ADD_FAILURE() << Codes().CodeText(code) << " threw: " << error.what();
        }
    };
}

void SessionFixture::RunFrame(float seconds) {
    // `Wait` and `Jump` get here too, as `RunFrame` is virtual, so the server is updated in each
    // of their frames.
    GameManager::Update();
    ConfigFixture::RunFrame(seconds);
}

SYNC_ALL_DATA SessionFixture::SignIn() {
    // Registering is a second request and empties `delivered`, so the data below comes from
    // whichever request ran last.
    if (!Send<CS_LOGIN_REQ>().is_exist_player()) Send<CS_REGIST_REQ>(R"(acc: "test" name: "林远")");
    return Pushed<SYNC_ALL_DATA>().at(0);
}

SessionFixture::Delivery SessionFixture::Exchange(std::int32_t code, std::string_view bytes) {
    delivered.clear();
    session().ReceiveMessage(code, bytes);
    // The response has to be the last message delivered. If a push comes last, the request counts
    // as unanswered.
    if (delivered.empty() || Codes().FindPush(*delivered.back())) return nullptr;
    return delivered.back();
}

SessionFixture::Delivery SessionFixture::Ask(std::int32_t code, const Protocol::Message& request) {
    const auto response = Exchange(code, Protocol::Encode(&request));
    if (!response) throw std::runtime_error(Codes().CodeText(code) + " got no response");
    return response;
}

std::string SessionFixture::Fail(std::int32_t code, std::string_view bytes) {
    failure_.emplace();
    EXPECT_EQ(Exchange(code, bytes), nullptr) << Codes().CodeText(code) << " was answered";
    // Resetting `failure_` makes later exceptions fail the test again. The text is empty if
    // nothing was thrown.
    return *std::exchange(failure_, std::nullopt);
}

void SessionFixture::Parse(const std::string& fields, Protocol::Message& message) {
    if (!google::protobuf::TextFormat::ParseFromString(fields, &message)) {
        throw std::invalid_argument(fmt::format("Not the fields of a {}: {}", message.GetTypeName(), fields));
    }
}

std::vector<std::string> SessionFixture::Pushes() const {
    std::vector<std::string> names;
    for (const auto& delivery : delivered) {
        if (const auto* route = Codes().FindPush(*delivery)) names.emplace_back(route->name);
    }
    return names;
}

std::shared_ptr<DB_Item> SessionFixture::Give(std::uint32_t itemId, std::uint32_t count) {
    const auto stack = FindStack(itemId);
    if (!stack) return Put(DB_Item(role().guid, itemId, count));
    stack->count = count;
    gameData().UpdateData(*stack, false);
    return stack;
}

std::uint32_t SessionFixture::CountOf(std::uint32_t itemId) {
    const auto stack = FindStack(itemId);
    return stack ? stack->count : 0;
}

void SessionFixture::SetLevel(LevelType type, std::uint32_t lv, std::uint32_t exp) {
    const auto level = gameData().GetLevelData(type);
    level->lv = lv;
    level->exp = exp;
    gameData().UpdateData(*level, false);
}
