/*
 * Hands out hidden objects in the order they came back, and makes one when none is idle.
 */
#include "ui/widgets/SceneObjectPool.h"

namespace ZelvoGame {

Node SceneObjectPool::Create(const Node& parent) {
    if (pool_.empty()) pool_.push_back(instanceFunc_());
    const auto object = pool_.front();
    pool_.pop_front();
    object->SetParent(parent);
    object->SetActive(true);
    return object;
}

void SceneObjectPool::Release(const Node& object) {
    // Release an object once per Create; a second entry would give the same object to two users.
    pool_.push_back(object);
    object->SetActive(false);
}

}  // namespace ZelvoGame
