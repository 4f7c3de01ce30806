/*
 * Finds the control behind a target and gives it a value, colour or callback. `GetChild` resolves
 * the node, `GetControl` fetches the component or logs its absence, and the small helpers pass an
 * absent handle through, so setters can chain them unchecked. Controls fetched with
 * `GetComponentByDict` are also kept in `usedControls_` until `ReleaseControls`; `GetControl`
 * alone does not keep them. New callbacks replace earlier ones, and whether a value is set before
 * or after the callback is bound decides if the callback can hear of it.
 */
#include "ui/framework/PageControls.h"

#include "config/GameColor.h"
#include "engine/Log.h"
#include "protocol/codes/ShortNames.h"
#include "ui/text/CommonText.h"
#include "ui/text/ItemText.h"

namespace {

template <class Control, class Value>
Engine::Handle<Control> WithValue(Engine::Handle<Control> control, const Value& value) {
    if (control) control->SetValue(value);
    return control;
}

template <class Control, class Listener>
Engine::Handle<Control> WithListener(Engine::Handle<Control> control, Listener listener) {
    if (!control) return control;
    // The old listeners go first, so binding a reused control again does not pile up callbacks.
    control->onValueChanged.RemoveAllListeners();
    control->onValueChanged.AddListener(std::move(listener));
    return control;
}

/// Sets the value while nobody listens.
template <class Control, class Value, class Listener>
Engine::Handle<Control> Rebind(Engine::Handle<Control> control, const Value& value, Listener listener) {
    // Runs from the inside out: the old listeners go, the value is set, then the new listener is
    // bound. An absent handle passes through all three calls untouched.
    return WithListener(WithValue(WithListener(control, nullptr), value), std::move(listener));
}

Engine::Handle<Engine::Text> Write(Engine::Handle<Engine::Text> text, const std::string& content,
                                   Color color) {
    if (!text) return text;
    text->SetColor(color);
    text->SetText(content);
    return text;
}

}  // namespace

// Logs a missing child and still returns the absent node, so the caller must allow for one. `root`
// itself must exist, as it is dereferenced unchecked.
Node operator/(const Node& root, std::string_view path) {
    const auto child = root->Find(path);
    if (!child) Engine::Log::Error(fmt::format("{} has no child \"{}\"", root->Name(), path));
    return child;
}

Node PageControls::GetChild(const Target& target) const {
    // A target built from a node has an empty path and is returned as it is; a path is looked up
    // from the page's own node on each call.
    return target.path_.empty() ? target.node_ : gameObject() / target.path_;
}

void PageControls::SetActive(const Target& target, bool isActive) const {
    GetChild(target)->SetActive(isActive);
}

// Leaves the colour alone, so one set by an earlier call on the same control stays.
PageControls::TextHandle PageControls::SetTextContent(const Target& target, const std::string& content) {
    const auto text = GetComponentByDict<Engine::Text>(target);
    if (text) text->SetText(content);
    return text;
}

PageControls::TextHandle PageControls::SetTextContent(const Target& target, const PB_EQUIP& equip) {
    return SetTextContentAndQualityColor(target, GetEquipName(equip), equip.quality(), false);
}

PageControls::TextHandle PageControls::SetTextContent(const Target& target, const ItemInfoConfig& config,
                                                      bool isGrey) {
    return SetTextContentAndQualityColor(target, GetItemName(config), config.Quality, isGrey);
}

PageControls::TextHandle PageControls::SetTextContentAndColor(const Target& target,
                                                              const std::string& content, Color color) {
    return Write(GetComponentByDict<Engine::Text>(target), content, color);
}

PageControls::TextHandle PageControls::SetTextContentAndColor(const Target& target,
                                                              const std::string& content,
                                                              std::string_view html) {
    // `GetControl` does not remember the text, so this call, unlike the `Color` overload, does not
    // cause `ReleaseControls` to empty it.
    return Write(GetControl<Engine::Text>(target), content, ParseColor(html));
}

PageControls::TextHandle PageControls::SetTextContentAndQualityColor(const Target& target,
                                                                     const std::string& content,
                                                                     ConfigId quality, bool isGrey) {
    const auto color = ParseColor(GetQualityColor(quality));
    // Only white gives way to grey: with `isGrey` a white quality becomes `ItemGreyColor`, while a
    // coloured one keeps its own colour.
    return Write(GetControl<Engine::Text>(target), content,
                 isGrey && color == Color::White() ? GameColor::ItemGreyColor : color);
}

void PageControls::SetTextColor(const Target& target, std::string_view html) {
    if (const auto text = GetControl<Engine::Text>(target)) text->SetColor(ParseColor(html));
}

void PageControls::SetTextItemDesc(const Target& target, const ItemInfoConfig& config) {
    SetTextContent(target, GetItemDesc(config));
}

void PageControls::SetMoneyText(const Target& target, std::int32_t number) {
    if (const auto text = GetControl<Engine::Text>(target)) text->SetText(GetMoneyText(number));
}

void PageControls::SetCommonReward(const Node& node, const PB_REWARD& reward) {
    // An item's colour travels in its tag, so a reused row passes none on to the next reward.
    if (const auto name = GetRewardName(reward)) SetTextContent(node / "txtName", *name);
    SetTextContent(node / "txtCount", "x{}", reward.arg2());
}

void PageControls::SetImageSprite(const Target& target, std::shared_ptr<Engine::Sprite> sprite) {
    if (const auto image = GetComponentByDict<Engine::Image>(target)) image->SetSprite(std::move(sprite));
}

void PageControls::SetImageColor(const Target& target, Color color) {
    if (const auto image = GetComponentByDict<Engine::Image>(target)) image->SetColor(color);
}

Engine::Handle<Engine::Button> PageControls::SetButtonAction(const Target& target, Action action) {
    const auto button = GetComponentByDict<Engine::Button>(target);
    if (!button) return button;
    // Without this, a click on a reused list row would run its earlier actions as well as the new
    // one.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
    return button;
}

Engine::Handle<Engine::InputField> PageControls::SetInputFieldContent(const Target& target,
                                                                      const std::string& content) {
    return WithValue(GetControl<Engine::InputField>(target), content);
}

std::string PageControls::GetInputFieldText(const Target& target) {
    // The input field must exist, since the handle is read without a check.
    return GetControl<Engine::InputField>(target)->GetValue();
}

Engine::Handle<Engine::InputField> PageControls::SetInputFieldOnValueChanged(
    const Target& target, std::function<void(std::string)> callback) {
    return WithListener(GetControl<Engine::InputField>(target), std::move(callback));
}

Engine::Handle<Engine::Scrollbar> PageControls::SetScrollbar(const Target& target,
                                                             std::function<void(float)> onValueChanged) {
    return WithListener(GetControl<Engine::Scrollbar>(target), std::move(onValueChanged));
}

Engine::Handle<Engine::Slider> PageControls::SetSlider(const Target& target,
                                                       std::function<void(float)> onValueChanged,
                                                       float defaultValue) {
    return Rebind(GetControl<Engine::Slider>(target), defaultValue, std::move(onValueChanged));
}

Engine::Handle<Engine::Slider> PageControls::ResetSlider(const Target& target) {
    // The bound listener stays in place while 0 is set, unlike for the default in `SetSlider`.
    return WithValue(GetControl<Engine::Slider>(target), 0.f);
}

Engine::Handle<Engine::Toggle> PageControls::SetToggle(const Target& target,
                                                       std::function<void(bool)> onValueChanged,
                                                       bool defaultState) {
    return Rebind(GetControl<Engine::Toggle>(target), defaultState, std::move(onValueChanged));
}

Engine::Handle<Engine::Toggle> PageControls::SetToggleState(const Target& target, bool state) {
    // The bound callback is still in place when the state is set; `SetToggle` instead sets its
    // default before binding.
    return WithValue(GetComponentByDict<Engine::Toggle>(target), state);
}

bool PageControls::GetToggleState(const Target& target) {
    return GetComponentByDict<Engine::Toggle>(target)->GetValue();
}

Engine::Handle<Engine::Dropdown> PageControls::SetDropdown(const Target& target,
                                                           const std::vector<std::string>& options,
                                                           std::function<void(int)> onValueChanged,
                                                           int defaultIndex) {
    const auto dropdown = GetComponentByDict<Engine::Dropdown>(target);
    // The options come before the index, which refers to the new list.
    if (dropdown) dropdown->SetOptions(options);
    // First -1 is set with no listener, then the default with the callback bound. A default of 0
    // is thus a change from -1 to 0, which the callback hears.
    return WithValue(Rebind(dropdown, -1, std::move(onValueChanged)), defaultIndex);
}

void PageControls::ReleaseControls() {
    // The map is emptied before the loop, so a second call finds nothing to release, and a control
    // remembered during the loop would go into the new map.
    for (const auto& [id, control] : std::exchange(usedControls_, {})) {
        if (const auto button = control.As<Engine::Button>()) button->onClick.RemoveAllListeners();
        if (const auto toggle = control.As<Engine::Toggle>()) toggle->onValueChanged.RemoveAllListeners();
        if (const auto text = control.As<Engine::Text>()) text->SetText("");
    }
}

void PageControls::ReportMissing(const Node& node, std::string_view role) {
    // An absent node has no name to log, so it gets the fixed message without the role.
    Engine::Log::Error(node ? fmt::format("{0}上找不到组件:{1}", node->Name(), role) : "Target不能为null");
}
