// The equipment list in the whole running game. A list of 1,000 pieces should open in at most 12 times what
// one of 100 takes, and scroll within a frame's time.

#include <benchmark/benchmark.h>

#include "Hub.h"
#include "Timing.h"

namespace {

constexpr int FewPieces = 100;
constexpr int ManyPieces = 1000;

/// A new role at the hub, with that many pieces. The list's template is loaded, but none of its rows is made.
class Armoury {
public:
    explicit Armoury(std::int64_t pieces) : hub_([](GameLogic::SessionData&) {}) {
        OpenList();
        hub_.Tap("EquipPage/content/title/btnClose");

        auto& data = GameLogic::GameManager::session().gameData();
        for (std::int64_t i = 0; i < pieces; ++i) {
            GameLogic::DB_Equip equip(data.role().guid);
            equip.name = fmt::format("青锋剑{}", i);
            equip.quality = static_cast<GameQualityType>(1 + i % 6);
            equip.lv = 1;
            equip.is_lock = i % 7 == 0;
            data.Add(std::move(equip));
        }
        hub_.ShowFrame();
    }

    void OpenList() { hub_.Tap("MainPage2/bottom/btnEquip"); }
    Engine::Node List() const { return hub_.Find("EquipPage/content/context/list"); }
    void ShowFrame() { hub_.ShowFrame(); }

private:
    Hub hub_;
};

/// From the tap to the drawn list.
double SecondsToOpenList(int pieces) {
    Armoury armoury(pieces);
    return SecondsOf([&] { armoury.OpenList(); });
}

void OpenEquipList(benchmark::State& state) {
    CompareSizes(state, FewPieces, ManyPieces, SecondsToOpenList);
}
BENCHMARK(OpenEquipList)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

/// One whole frame, with the hub's battle going on behind the list.
void ScrollEquipList(benchmark::State& state) {
    Armoury armoury(state.range(0));
    armoury.OpenList();
    const auto list = armoury.List();
    int step = 0;
    for (auto _ : state) {
        list->view().Call("scrollTo", {30.0 * (++step % 300)});
        armoury.ShowFrame();
    }
}
BENCHMARK(ScrollEquipList)->Arg(FewPieces)->Arg(ManyPieces)->Unit(benchmark::kMillisecond);

}  // namespace
