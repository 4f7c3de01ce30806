/*
 * Mirrors the goods by guid. Only GetAllGoods leaves out those with a count of 0; GetGoods and
 * IsExist still find them.
 */
#include "client/mirrors/GoodsManager.h"

#include "protocol/codes/ShortNames.h"

GoodsManager::GoodsManager(ReceiveHandle& receive) : Mirror(receive, &SYNC_ALL_DATA::goods) {
    Follow<SYNC_UPDATE_GOODS, SYNC_ADD_GOODS, SYNC_DELETE_GOODS>(&PB_GOODS::guid);
}

GoodsManager::List GoodsManager::GetAllGoods() {
    return Sorted(Where([](const PB_GOODS& goods) { return goods.count() != 0; }));
}

GoodsManager::Ptr GoodsManager::GetGoods(std::int64_t guid) {
    return FirstWith(&PB_GOODS::guid, guid);
}

bool GoodsManager::IsExist(std::int64_t configId) {
    return FirstWith(&PB_GOODS::config_id, configId) != nullptr;
}

void GoodsManager::Sort(List& datas) {
    // Goods with equal ids keep their held order, as the sort is stable.
    std::ranges::stable_sort(datas, std::greater(), &PB_GOODS::config_id);
}
