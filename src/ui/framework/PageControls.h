#pragma once

#include <fmt/format.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigManager.h"
#include "engine/view/Controls.h"
#include "protocol/GameProtocol.pb.h"
#include "ui/framework/PageTypes.h"

/// The node at a path below another: `row / "txtName"`. A path that the template lacks is logged.
Node operator/(const Node& root, std::string_view path);

/// The lowest part of every page: finds the children of its template and sets their controls. A setter whose
/// target is missing, or is no such control, logs that and returns an absent handle.
class PageControls : public Engine::Component {
public:
    /// A child of the page, given as a node or by its path from the page.
    class Target {
    public:
        Target(Node node) : node_(std::move(node)) {}
        Target(const char* path) : path_(path) {}
        Target(std::string path) : path_(std::move(path)) {}

    private:
        friend class PageControls;
        Node node_;
        std::string path_;
    };

    template <class T>
    using Handle = Engine::Handle<T>;
    using TextHandle = Handle<Engine::Text>;

    Node GetChild(const Target& target) const;
    static Node GetChild(const Node& root, std::string_view path) { return root / path; }
    void SetActive(const Target& target, bool isActive) const;

    /// Also remembers the control, so that closing the page drops its listeners or empties its text.
    template <class T>
    Handle<T> GetComponentByDict(const Target& target) {
        const auto control = GetControl<T>(target);
        if (control) usedControls_.try_emplace(control->GetInstanceID(), control);
        return control;
    }

    // Texts

    TextHandle SetTextContent(const Target& target, const std::string& content);
    TextHandle SetTextContent(const Target& target, std::integral auto number) {
        return SetTextContent(target, std::to_string(number));
    }
    template <class First, class... Rest>
    TextHandle SetTextContent(const Target& target, fmt::format_string<First, Rest...> format, First&& first,
                              Rest&&... rest) {
        return SetTextContent(target,
                              fmt::format(format, std::forward<First>(first), std::forward<Rest>(rest)...));
    }
    /// The name with its refine count, in its quality's colour.
    TextHandle SetTextContent(const Target& target, const GameProtocol::PB_EQUIP& equip);
    /// The name, marked if what the item teaches is known, in its quality's colour.
    TextHandle SetTextContent(const Target& target, const ItemInfoConfig& config, bool isGrey);
    TextHandle SetTextContentAndColor(const Target& target, const std::string& content, Color color);
    TextHandle SetTextContentAndColor(const Target& target, const std::string& content,
                                      std::string_view html);
    /// `isGrey` is for names on paper: it turns white into dark grey.
    TextHandle SetTextContentAndQualityColor(const Target& target, const std::string& content,
                                             ConfigId quality, bool isGrey);
    void SetTextColor(const Target& target, std::string_view html);
    void SetTextItemDesc(const Target& target, const ItemInfoConfig& config);
    void SetMoneyText(const Target& target, std::int32_t number);
    /// Fills "txtName" and "txtCount" below `node`.
    void SetCommonReward(const Node& node, const GameProtocol::PB_REWARD& reward);

    // Pictures

    void SetImageSprite(const Target& target, std::shared_ptr<Engine::Sprite> sprite);
    void SetImageColor(const Target& target, Color color);

    // Input. A new callback takes the place of all earlier ones.

    Handle<Engine::Button> SetButtonAction(const Target& target, Action action);

    Handle<Engine::InputField> SetInputFieldContent(const Target& target, const std::string& content);
    std::string GetInputFieldText(const Target& target);
    Handle<Engine::InputField> SetInputFieldOnValueChanged(const Target& target,
                                                           std::function<void(std::string)> callback);
    Handle<Engine::Scrollbar> SetScrollbar(const Target& target, std::function<void(float)> onValueChanged);

    /// The callback does not hear of the default.
    Handle<Engine::Slider> SetSlider(const Target& target, std::function<void(float)> onValueChanged,
                                     float defaultValue = 0);
    Handle<Engine::Slider> ResetSlider(const Target& target);

    /// The callback does not hear of the default.
    Handle<Engine::Toggle> SetToggle(const Target& target, std::function<void(bool)> onValueChanged,
                                     bool defaultState = false);
    Handle<Engine::Toggle> SetToggleState(const Target& target, bool state);
    bool GetToggleState(const Target& target);

    /// The callback runs at once for the default.
    Handle<Engine::Dropdown> SetDropdown(const Target& target, const std::vector<std::string>& options,
                                         std::function<void(int)> onValueChanged, int defaultIndex = 0);

protected:
    /// Drops the listeners and empties the texts of the remembered controls.
    void ReleaseControls();

private:
    template <class T>
    Handle<T> GetControl(const Target& target) const {
        const auto node = GetChild(target);
        const auto control = node ? node->GetComponent<T>() : Handle<T>();
        if (!control) ReportMissing(node, T::Role);
        return control;
    }

    static void ReportMissing(const Node& node, std::string_view role);

    std::map<std::int64_t, Handle<Engine::Control>> usedControls_;
};
