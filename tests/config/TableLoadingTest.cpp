#include "support/config/ConfigFixture.h"

using namespace testing;

namespace {

class TableLoading : public ConfigFixture {
protected:
    /// Loads `text` as the table of pet levels and returns each row as (Id, UpExp).
    std::vector<std::pair<int, int>> Load(const std::string& text) {
        tables.SetAsset("Config/PetInfo", text);
        LoadTables();
        std::vector<std::pair<int, int>> rows;
        for (const auto* row : ConfigManager::GetConfigs<PetInfoConfig>())
            rows.emplace_back(row->Id, row->UpExp);
        return rows;
    }
};

TEST_F(TableLoading, SurvivesAndReportsBadTablesRowsAndCells) {
    struct Case {
        std::string text;
        std::vector<std::pair<int, int>> rows;
        std::vector<std::string> errorStarts;
    };
    const std::string badRow = "配置表解析错误:PetInfoConfig ";
    const std::string noId = "PetInfoConfig找不到该字段:Id {";
    const Case cases[] = {
        {"[]", {}, {}},
        {R"({"Id":1})", {}, {R"(解析错误:{"Id":1})", ""}},
        {"[{", {}, {"解析错误:[{", ""}},
        {R"([{"Id":7,"UpExp":"12","Extra":[]}, {"Id":-1,"UpExp":null}, {"Id":"","UpExp":3}])",
         {{7, 12}, {2, 0}, {0, 3}},
         {}},
        {R"([{"id":9,"UpExp":1}, {"Id":5,"UpExp":"x"}, {"UpExp":3}])",
         {{1, 1}, {2, 3}},
         {noId, badRow, noId}},
        {R"([null, "", 4, {"Id":1,"UpExp":1.5}, {"Id":1,"UpExp":2147483648}, {"Id":-1,"UpExp":6}])",
         {{1, 6}},
         {badRow, badRow, badRow, badRow, badRow}},
        {R"([{"Id":3,"UpExp":1}, {"Id":8,"UpExp":2}, {"Id":-1,"UpExp":3}])",
         {{3, 3}, {8, 2}},
         {"PetInfoConfig中存在相同id的数据:3"}},
    };
    for (const auto& [text, rows, errorStarts] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(Load(text), rows);
        std::vector<Matcher<std::string>> errors;
        for (const auto& start : errorStarts) errors.push_back(StartsWith(start));
        EXPECT_THAT(log.TakeErrors(), ElementsAreArray(errors));
    }
}

TEST_F(TableLoading, AMissIsSilentLoggedOrThrownAsTheCallerChooses) {
    log.TakeInfos();
    EXPECT_EQ(ConfigManager::TryGetConfig<ItemInfoConfig>(7), nullptr);
    EXPECT_EQ(ConfigManager::GetConfig<ItemInfoConfig>(4294967295u), nullptr);
    EXPECT_THAT(log.TakeInfos(), ElementsAre("ItemInfoConfig中不存在Id为-1的数据"));
    EXPECT_THAT([] { ConfigManager::GetLevelName(31); },
                ThrowsMessage<std::exception>(StrEq("GradeInfoConfig中不存在Id为31的数据")));
    EXPECT_THROW(ConfigManager::TryGetConfig<LanguageConfig>(1), std::out_of_range);
}

TEST_F(TableLoading, RowsOutliveAReload) {
    const auto& before = ConfigManager::Require<ItemInfoConfig>(SmallGame::Item::Herb);
    PutRows("ItemInfo", R"({"Id": 1010001, "Price": 77})");
    EXPECT_EQ(before.Price, 10);
    EXPECT_EQ(ConfigManager::Require<ItemInfoConfig>(SmallGame::Item::Herb).Price, 77);
}

TEST_F(TableLoading, AFailedLoadStepKeepsWhatItHadBuiltAndRefusesTheRest) {
    PutRows("AlchemyFormula", R"([{"Id": 1, "Reward": "2011001,1"}, {"Id": 2, "MatArray": ""},
                                  {"Id": 3, "MatArray": " 1010001 ,+4,9", "Reward": "404,0,0"}])");
    EXPECT_THAT(log.TakeErrors(), SizeIs(2));

    const auto& noReward = ConfigManager::Require<AlchemyFormulaConfig>(1);
    EXPECT_THAT(noReward.GetMats(), SizeIs(1));
    EXPECT_ANY_THROW(noReward.GetRewardDatas());
    EXPECT_ANY_THROW(ConfigManager::Require<AlchemyFormulaConfig>(2).GetMats())
        << "a broken recipe is not free";

    const auto& later = ConfigManager::Require<AlchemyFormulaConfig>(3);
    EXPECT_EQ(later.GetMats().at(0).count, 4);
    EXPECT_EQ(later.GetRewardDatas().at(0).itemId, 404);
    EXPECT_EQ(later.GetRewardDatas().at(0).Random(), std::nullopt);
}

TEST_F(TableLoading, ReadsMapLayouts) {
    const auto map = ConfigManager::GetMapConfig("Map1").value();
    EXPECT_THAT(map.nodes.at(0).npcs, ElementsAre(1));
    EXPECT_TRUE(map.IsExistNode({2, 0}));
    EXPECT_FALSE(map.IsExistNode({0, 2}));

    tables.SetAsset("Map/Odd",
                    R"({"name":"a","defaultX":3,"nodes":[null,{"x":1,"y":2,"name":"b","npcs":[1,"x"]}]})");
    const auto odd = ConfigManager::GetMapConfig("Odd").value();
    EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("MapConfig找不到该字段:defaultY"), _));
    EXPECT_EQ(odd.nodes.at(1).y, 2);
    EXPECT_THAT(odd.nodes.at(1).npcs, IsEmpty());

    tables.SetAsset("Map/Broken", "[]");
    EXPECT_FALSE(ConfigManager::GetMapConfig("Broken"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre("解析错误:[]", _));
}

TEST_F(TableLoading, TheContentCheckNamesFaultyItems) {
    ConfigManager::CheckContent();
    EXPECT_THAT(log.TakeErrors(), IsEmpty());

    PutRows("ItemInfo", R"([{"Id": 1, "Name": "甲", "Type1": 2, "IsForgeMat": 1},
                            {"Id": 2, "Type1": 3, "Type2": 1, "UseEffect": "4,1,0", "Icon": "a"},
                            {"Id": 3, "UseLimit": "9,0,0"}])");
    ConfigManager::CheckContent();
    EXPECT_THAT(log.TakeErrors(),
                ElementsAre("该道具是炼器材料 但是等阶小于1 甲 1", "该道具是消耗品 但是没有任何使用效果 甲 1",
                            "1 甲 Icon空", "道具没有对应的种子:2", "境界突破道具 缺少境界限制:2",
                            "ItemInfoConfig配置出错 Id:3", "TODO:9"));
}

class MissingAssets : public CoreFixture {
protected:
    MissingAssets() { UseOwnAssets(); }
};

TEST_F(MissingAssets, EndTheLoad) {
    Start<ConfigManager>();
    EXPECT_ANY_THROW(ConfigManager::Init());
    EXPECT_THAT(log.TakeErrors(), ElementsAre("资源加载失败:Config/AttrGroup"));
}

}  // namespace
