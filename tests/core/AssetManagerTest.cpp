#include "core/assets/AssetManager.h"

#include "core/assets/GameAsset.h"
#include "support/core/CoreFixture.h"
#include "support/core/FakeTemplate.h"

namespace {

using Engine::Node;
using Engine::TextAsset;
using testing::ElementsAre, testing::IsEmpty, testing::IsFalse, testing::IsTrue, testing::Ne;
using ZelvoGame::AssetManager;

constexpr const char* Banner = "Battle/SkillName.qml";

class AssetManagerTest : public CoreFixture {
protected:
    AssetManagerTest() {
        UseOwnAssets();
        WriteAsset("Config/Items.json", "[]");
        WriteAsset(Banner, "");
    }

    void StartServices() override {
        CoreFixture::StartServices();
        Engine::Resources::AddReader(".qml", [this](const std::filesystem::path& file) {
            const auto loaded = std::make_shared<FakeTemplate>(FakeTemplate::Item{file.stem()});
            lastTemplate = loaded;
            return loaded;
        });
    }

    std::weak_ptr<FakeTemplate> lastTemplate;
};

TEST_F(AssetManagerTest, AnAssetIsHeldUntilTheTenthTickAfterItsLastLoad) {
    const std::weak_ptr table = AssetManager::LoadAsset<TextAsset>("Config/Items");
    Wait(5.5);
    EXPECT_EQ(AssetManager::LoadAsset<TextAsset>("Config/Items"), table.lock());
    EXPECT_EQ(AssetManager::LoadAsset<Engine::Sprite>("Config/Items"), nullptr);
    Wait(9);
    EXPECT_FALSE(table.expired());
    Wait(1);
    EXPECT_TRUE(table.expired());
    EXPECT_EQ(AssetManager::LoadAssetByResources<TextAsset>("Config/Items.anything")->text, "[]");
}

TEST_F(AssetManagerTest, ATemplateInUseIsHeldUntilALaterLoadRunsOut) {
    const auto copy = AssetManager::Instantiate(Banner, nullptr);
    Wait(11);
    copy->Destroy();
    Wait(11);
    EXPECT_FALSE(lastTemplate.expired());

    AssetManager::LoadAsset<Engine::Template>(Banner);
    Wait(11);
    EXPECT_TRUE(lastTemplate.expired());
}

TEST_F(AssetManagerTest, AFailedLoadIsLoggedAndTriedAgain) {
    EXPECT_EQ(AssetManager::LoadAsset<TextAsset>("Map/Late.json"), nullptr);
    EXPECT_THROW(AssetManager::InstantiateByPool("Config/Items", nullptr), std::runtime_error);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("资源加载失败:Map/Late.json", "资源加载失败:Config/Items"));

    WriteAsset("Map/Late.json", "{}");
    EXPECT_NE(AssetManager::LoadAsset<TextAsset>("Map/Late.json"), nullptr);
}

TEST_F(AssetManagerTest, ReleasedCopiesComeBackFromThePool) {
    auto banner = GameAsset::SkillName(nullptr);
    const auto first = banner;
    AssetManager::Release(banner);
    EXPECT_FALSE(banner);
    EXPECT_NE(AssetManager::InstantiateByPool("Battle/SkillName", nullptr), first);
    EXPECT_EQ(AssetManager::InstantiateByPool(Banner, nullptr), first);

    const FakeTemplate tip({"tip"});
    const FakeTemplate spark({"spark"});
    const auto shown = AssetManager::InstantiateByCustom(tip, nullptr);
    ZelvoGame::ObjectPool::Release(shown);
    EXPECT_EQ(AssetManager::InstantiateByCustom(spark, nullptr)->Name(), "spark");
    EXPECT_EQ(AssetManager::InstantiateByCustom(tip, nullptr), shown);
}

TEST_F(AssetManagerTest, UnloadingSparesWhatIsInUseUnlessForced) {
    auto idle = GameAsset::SkillName(nullptr);
    const auto shown = GameAsset::SkillName(nullptr);
    ZelvoGame::ObjectPool::Release(idle);

    AssetManager::UnloadAssetsByStartsWith("Battle/");
    EXPECT_FALSE(idle);
    EXPECT_FALSE(lastTemplate.expired());

    AssetManager::UnloadAsset(Banner, true);
    EXPECT_TRUE(lastTemplate.expired());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("资源正在使用中:SkillName", "资源正在使用中:SkillName"));

    AssetManager::UnloadAllAsset();
    EXPECT_FALSE(shown);
}

TEST_F(AssetManagerTest, AsynchronousLoadsAnswerNextFrameOrAtOnce) {
    std::vector<Node> copies;
    const auto keep = [&](const Node& copy) { copies.push_back(copy); };
    std::size_t tables = 0;
    AssetManager::InstantiateAsyncByPool(Banner, keep, nullptr);
    AssetManager::LoadAssetsAsync<TextAsset>("Config", [&](const auto& all) { tables = all.size(); });
    EXPECT_THAT(copies, IsEmpty());
    RunFrame();
    EXPECT_EQ(tables, 1);

    ZelvoGame::ObjectPool::Release(copies.at(0));
    AssetManager::InstantiateAsyncByPool(Banner, keep, nullptr);
    AssetManager::InstantiateAsyncByPool(Banner, keep, nullptr);
    EXPECT_THAT(copies, ElementsAre(IsTrue(), copies[0], Ne(copies[0])));

    AssetManager::UnloadAllAsset();
    Wait(11);
    EXPECT_FALSE(lastTemplate.expired()) << "what was loaded asynchronously stays";
}

TEST_F(AssetManagerTest, ASceneReplacesTheOthersUnlessItIsAdded) {
    std::vector<Node> roots;
    for (const char* name : {"Town", "Cave"}) {
        AssetManager::DefineScene(name, [&](const Node& root) { roots.push_back(root); });
    }
    AssetManager::LoadScene("Town");
    AssetManager::LoadScene("Cave");
    AssetManager::LoadSceneAsync("Town", {}, ZelvoGame::LoadSceneMode::Additive);
    RunFrame();
    EXPECT_THAT(roots, ElementsAre(IsFalse(), IsTrue(), IsTrue()));

    AssetManager::UnloadScene("Cave");
    RunFrame();
    EXPECT_THAT(roots, ElementsAre(IsFalse(), IsFalse(), IsTrue()));
    EXPECT_THROW(AssetManager::LoadScene("Moon"), std::out_of_range);
}

using ShippedIconsTest = CoreFixture;

TEST_F(ShippedIconsTest, EveryKindOfFighterHasItsCard) {
    struct MonsterRow {
        int Type;
    };
    std::vector<std::string> cards;
    for (int type = 0; type <= 7; ++type) {
        const auto icon = GameAsset::GetMonsterIcon(MonsterRow{type});
        cards.push_back(icon ? icon->Name() : "missing");
    }
    EXPECT_THAT(cards, ElementsAre("card_shoulei", "card_shoulei", "card_guizu", "card_lingzu", "card_feiqin",
                                   "card_haizu", "card_mozu", "card_shoulei"));
    EXPECT_NE(GameAsset::GetPlayerIcon(), nullptr);
    EXPECT_EQ(GameAsset::GetItemIcon("no such icon"), nullptr);
}

}  // namespace
