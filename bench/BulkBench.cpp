// The bulk actions of the pages, from the tap to the end of the action, with the hub's battle going on
// behind them. An action on 1,000 things should take at most 12 times what it takes on 100.

#include <benchmark/benchmark.h>

#include "Hub.h"
#include "Timing.h"

namespace {

constexpr int Few = 100;
constexpr int Many = 1000;

constexpr std::uint32_t Egg = 2051001;
constexpr std::uint32_t Seedling = 3010001;
constexpr int PetSpecies = 101;

/// A bag that holds nothing but that stack.
void FillBag(GameLogic::SessionData& data, std::uint32_t item, int count) {
    for (const auto& held : data.FindAll<GameLogic::DB_Item>()) data.Remove(*held);
    data.Add(GameLogic::DB_Item(Hub::RoleGuid(), item, static_cast<std::uint32_t>(count)));
}

/// Times `act` at both sizes.
void Compare(benchmark::State& state, double (*act)(int count)) {
    CompareSizes(state, Few, Many, act);
}

/// Ticks every row of a bulk list and dismantles them, until the progress bar has gone.
double DismantleAll(Hub& hub, std::string_view page) {
    const std::string path(page);
    hub.Tap(path + "/content/context/list/top/toggle");
    return SecondsOf([&] {
        hub.Tap(path + "/content/bottom/btnAllDec");
        hub.ShowFramesUntilOnTop(page);
    });
}

/// Every piece that is not locked, three a frame.
double DismantlePieces(int count) {
    Hub hub([count](GameLogic::SessionData& data) {
        for (int i = 0; i < count; ++i) {
            GameLogic::DB_Equip equip(Hub::RoleGuid());
            equip.name = fmt::format("青锋剑{}", i);
            equip.quality = static_cast<GameQualityType>(1 + i % 6);
            equip.lv = 1;
            equip.is_lock = i % 7 == 0;
            data.Add(std::move(equip));
        }
    });
    hub.Tap("MainPage2/bottom/btnEquip");
    return DismantleAll(hub, "EquipPage");
}

void DismantleEquipList(benchmark::State& state) {
    Compare(state, DismantlePieces);
}
BENCHMARK(DismantleEquipList)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// Every pet that is not locked, three a frame.
double ReleasePets(int count) {
    Hub hub([count](GameLogic::SessionData& data) {
        for (int i = 0; i < count; ++i) {
            auto pet = GameLogic::DB_Pet::SimpleRandom(Hub::RoleGuid(), PetSpecies);
            pet.is_lock = i % 7 == 0;
            data.Add(std::move(pet));
        }
    });
    hub.Tap("MainPage2/bottom/btnBattle");
    hub.Tap("CommonGridPage/content/list/1");
    return DismantleAll(hub, "PetPage");
}

void ReleasePetList(benchmark::State& state) {
    Compare(state, ReleasePets);
}
BENCHMARK(ReleasePetList)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// One stack of that many seedlings, sold whole.
double SellStack(int count) {
    Hub hub([count](GameLogic::SessionData& data) { FillBag(data, Seedling, count); });
    hub.Tap("MainPage2/content/btns/btnShop");
    hub.Tap("ShopPage/content/tab/2");
    hub.Tap("ShopPage/content/content/tab/2");
    hub.Tap("ShopPage/content/content/items/0");
    hub.Type("CommonNumPage/content/shop1/bottom/input", std::to_string(count));
    return SecondsOf([&] {
        hub.Tap("CommonNumPage/content/shop1/bottom/btnConfirm");
        hub.ShowFramesUntilOnTop("ShopPage");
    });
}

void SellItems(benchmark::State& state) {
    Compare(state, SellStack);
}
BENCHMARK(SellItems)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

/// "使用全部" on a stack of that many eggs, each of which hatches a pet.
double HatchEggs(int count) {
    Hub hub([count](GameLogic::SessionData& data) { FillBag(data, Egg, count); });
    hub.Tap("MainPage2/bottom/btnBag");
    hub.Tap("BagPage/content/items/0");
    return SecondsOf([&] {
        hub.Tap("ItemInfoPage/content/common/btns/1");
        hub.ShowFramesUntilOnTop("BagPage");
    });
}

void UseAllItems(benchmark::State& state) {
    Compare(state, HatchEggs);
}
BENCHMARK(UseAllItems)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
