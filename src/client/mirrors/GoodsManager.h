#pragma once

#include "client/mirrors/Mirror.h"

/// The day's goods in the shop.
class GoodsManager : public Mirror<GoodsManager, GameProtocol::PB_GOODS> {
public:
    explicit GoodsManager(ReceiveHandle& receive);

    /// Those that are not sold out, in the order of `Sort`.
    static List GetAllGoods();
    static Ptr GetGoods(std::int64_t guid);
    static bool IsExist(std::int64_t configId);

    /// By item id, descending.
    static void Sort(List& datas);
};
