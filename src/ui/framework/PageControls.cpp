#include "ui/framework/PageControls.h"

#include "config/GameColor.h"
#include "engine/Log.h"
#include "protocol/ShortNames.h"
#include "ui/text/CommonText.h"
#include "ui/text/ItemText.h"

using namespace Engine;

namespace {

template <class Control, class Value>
Handle<Control> WithValue(Handle<Control> control, const Value& value) {
    if (control) control->SetValue(value);
    return control;
}

template <class Control, class Listener>
Handle<Control> WithListener(Handle<Control> control, Listener listener) {
    if (!control) return control;
    control->onValueChanged.RemoveAllListeners();
    control->onValueChanged.AddListener(std::move(listener));
    return control;
}

/// Sets the value while nobody listens.
template <class Control, class Value, class Listener>
Handle<Control> Rebind(Handle<Control> control, const Value& value, Listener listener) {
    return WithListener(WithValue(WithListener(control, nullptr), value), std::move(listener));
}

Handle<Text> Write(Handle<Text> text, const std::string& content, Color color) {
    if (!text) return text;
    text->SetColor(color);
    text->SetText(content);
    return text;
}

}  // namespace

Node operator/(const Node& root, std::string_view path) {
    const auto child = root->Find(path);
    if (!child) Log::Error(fmt::format("{} has no child \"{}\"", root->Name(), path));
    return child;
}

Node PageControls::GetChild(const Target& target) const {
    return target.path_.empty() ? target.node_ : gameObject() / target.path_;
}

void PageControls::SetActive(const Target& target, bool isActive) const {
    GetChild(target)->SetActive(isActive);
}

PageControls::TextHandle PageControls::SetTextContent(const Target& target, const std::string& content) {
    const auto text = GetComponentByDict<Text>(target);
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
    return Write(GetComponentByDict<Text>(target), content, color);
}

PageControls::TextHandle PageControls::SetTextContentAndColor(const Target& target,
                                                              const std::string& content,
                                                              std::string_view html) {
    return Write(GetControl<Text>(target), content, ParseColor(html));
}

PageControls::TextHandle PageControls::SetTextContentAndQualityColor(const Target& target,
                                                                     const std::string& content,
                                                                     ConfigId quality, bool isGrey) {
    const auto color = ParseColor(GetQualityColor(quality));
    return Write(GetControl<Text>(target), content,
                 isGrey && color == Color::White() ? GameColor::ItemGreyColor : color);
}

void PageControls::SetTextColor(const Target& target, std::string_view html) {
    if (const auto text = GetControl<Text>(target)) text->SetColor(ParseColor(html));
}

void PageControls::SetTextItemDesc(const Target& target, const ItemInfoConfig& config) {
    SetTextContent(target, GetItemDesc(config));
}

void PageControls::SetMoneyText(const Target& target, std::int32_t number) {
    if (const auto text = GetControl<Text>(target)) text->SetText(GetMoneyText(number));
}

void PageControls::SetCommonReward(const Node& node, const PB_REWARD& reward) {
    // An item's colour travels in its tag, so a reused row passes none on to the next reward.
    if (const auto name = GetRewardName(reward)) SetTextContent(node / "txtName", *name);
    SetTextContent(node / "txtCount", "x{}", reward.arg2());
}

void PageControls::SetImageSprite(const Target& target, std::shared_ptr<Sprite> sprite) {
    if (const auto image = GetComponentByDict<Image>(target)) image->SetSprite(std::move(sprite));
}

void PageControls::SetImageColor(const Target& target, Color color) {
    if (const auto image = GetComponentByDict<Image>(target)) image->SetColor(color);
}

Handle<Button> PageControls::SetButtonAction(const Target& target, Action action) {
    const auto button = GetComponentByDict<Button>(target);
    if (!button) return button;
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener(std::move(action));
    return button;
}

Handle<InputField> PageControls::SetInputFieldContent(const Target& target, const std::string& content) {
    return WithValue(GetControl<InputField>(target), content);
}

std::string PageControls::GetInputFieldText(const Target& target) {
    return GetControl<InputField>(target)->GetValue();
}

Handle<InputField> PageControls::SetInputFieldOnValueChanged(const Target& target,
                                                             std::function<void(std::string)> callback) {
    return WithListener(GetControl<InputField>(target), std::move(callback));
}

Handle<Scrollbar> PageControls::SetScrollbar(const Target& target,
                                             std::function<void(float)> onValueChanged) {
    return WithListener(GetControl<Scrollbar>(target), std::move(onValueChanged));
}

Handle<Slider> PageControls::SetSlider(const Target& target, std::function<void(float)> onValueChanged,
                                       float defaultValue) {
    return Rebind(GetControl<Slider>(target), defaultValue, std::move(onValueChanged));
}

Handle<Slider> PageControls::ResetSlider(const Target& target) {
    return WithValue(GetControl<Slider>(target), 0.f);
}

Handle<Toggle> PageControls::SetToggle(const Target& target, std::function<void(bool)> onValueChanged,
                                       bool defaultState) {
    return Rebind(GetControl<Toggle>(target), defaultState, std::move(onValueChanged));
}

Handle<Toggle> PageControls::SetToggleState(const Target& target, bool state) {
    return WithValue(GetComponentByDict<Toggle>(target), state);
}

bool PageControls::GetToggleState(const Target& target) {
    return GetComponentByDict<Toggle>(target)->GetValue();
}

Handle<Dropdown> PageControls::SetDropdown(const Target& target, const std::vector<std::string>& options,
                                           std::function<void(int)> onValueChanged, int defaultIndex) {
    const auto dropdown = GetComponentByDict<Dropdown>(target);
    if (dropdown) dropdown->SetOptions(options);
    return WithValue(Rebind(dropdown, -1, std::move(onValueChanged)), defaultIndex);
}

void PageControls::ReleaseControls() {
    for (const auto& [id, control] : std::exchange(usedControls_, {})) {
        if (const auto button = control.As<Button>()) button->onClick.RemoveAllListeners();
        if (const auto toggle = control.As<Toggle>()) toggle->onValueChanged.RemoveAllListeners();
        if (const auto text = control.As<Text>()) text->SetText("");
    }
}

void PageControls::ReportMissing(const Node& node, std::string_view role) {
    Log::Error(node ? fmt::format("{0}上找不到组件:{1}", node->Name(), role) : "Target不能为null");
}
