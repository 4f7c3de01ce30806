#include <gmock/gmock.h>

#include "core/collections/Container.h"
#include "core/collections/ListExtend.h"
#include "support/engine/LogCapture.h"

namespace {

using testing::ElementsAre, testing::StartsWith;
using Names = std::vector<std::string>;

bool SameLetter(const std::string& a, const std::string& b) {
    return a.front() == b.front();
}

TEST(ListExtendTest, UpdatesMoveToTheEndAndRemovalsTakeTheFirstMatch) {
    Names list{"a", "b", "c", "c2"};
    ListExtend::UpdateList(list, Names{"b1", "d", "b2"}, SameLetter);
    EXPECT_THAT(list, ElementsAre("a", "c", "c2", "d", "b2"));

    ListExtend::RemoveList(list, Names{"c9", "z"}, SameLetter);
    EXPECT_THAT(list, ElementsAre("a", "c2", "d", "b2"));

    EXPECT_EQ(ListExtend::GetLast(list), "b2");
    EXPECT_EQ(ListExtend::GetLast(std::vector<int*>()), nullptr);
}

TEST(ContainerTest, AnItemIsInOneContainerAtATime) {
    LogCapture log;
    Container<int> bag("bag");
    {
        Container<int> chest("chest");
        bag.AddItem(1);
        bag.AddItem(2);
        chest.AddItem(1);
        EXPECT_THAT(bag.ToArray(), ElementsAre(2));
        EXPECT_EQ(chest.Find([](int item) { return item < 5; }), 1);

        bag.Remove(1);
        EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("该item不存在当前容器:1  bag ")));
    }
    bag.AddItem(1);
    EXPECT_THAT(bag.FindAll([](int) { return true; }), ElementsAre(2, 1));
}

}  // namespace
