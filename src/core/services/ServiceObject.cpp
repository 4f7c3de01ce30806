/*
 * Creates a scene object with one component that forwards the late update to a callback.
 */
#include "core/services/ServiceObject.h"

namespace {

class ServiceComponent : public Engine::Component {
public:
    explicit ServiceComponent(Action lateUpdate) : lateUpdate_(std::move(lateUpdate)) {}

private:
    void LateUpdate() override {
        // The callback is optional, and calling an empty one must be avoided.
        if (lateUpdate_) lateUpdate_();
    }

    Action lateUpdate_;
};

}  // namespace

ServiceObject::ServiceObject(std::string name, Action lateUpdate)
    : node_(Engine::GameObject::Create(std::move(name))),
      component_(node_->AddComponent<ServiceComponent>(std::move(lateUpdate))) {
    node_->DontDestroyOnLoad();
}

ServiceObject::~ServiceObject() {
    // The scene may have destroyed the object already.
    if (node_) node_->Destroy();
}
