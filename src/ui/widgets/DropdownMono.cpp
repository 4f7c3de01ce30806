/*
 * Sets up the dropdown once at start.
 */
#include "ui/widgets/DropdownMono.h"

#include "engine/Log.h"

void DropdownMono::Start() {
    const auto dropdown = gameObject()->GetComponent<Engine::Dropdown>();
    dropdown->onValueChanged.RemoveAllListeners();
    dropdown->SetOptions(options);
    // Attached before the default is set, so a change event raised by SetValue is logged as well.
    dropdown->onValueChanged.AddListener([](int index) { Engine::Log::Info(std::to_string(index)); });
    dropdown->SetValue(defaultIndex);
}
