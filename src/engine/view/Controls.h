#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Signal.h"
#include "engine/scene/GameObject.h"

namespace Engine {

/// A typed face of a view. `GetComponent` gives one for every role that the view plays.
class Control : public Component {
protected:
    View& view() const { return gameObject()->view(); }
    /// Runs `handler` on the view's signal for as long as this component lives. A failure is logged.
    void Listen(const char* signal, Action handler);
};

/// A label. Its text may hold colour tags.
class Text : public Control {
public:
    static constexpr const char* Role = "Text";

    std::string GetText() const { return view().GetOr<std::string>("text"); }
    void SetText(const std::string& text) { view().Set("text", text); }
    Color GetColor() const { return view().GetOr<Color>("color"); }
    void SetColor(Color color) { view().Set("color", color); }
};

/// A picture, or a plain area of colour.
class Image : public Control {
public:
    static constexpr const char* Role = "Image";

    const std::shared_ptr<Sprite>& GetSprite() const { return sprite_; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    Color GetColor() const { return view().GetOr<Color>("color"); }
    void SetColor(Color color) { view().Set("color", color); }

private:
    std::shared_ptr<Sprite> sprite_;
};

/// Something that can be tapped.
class Button : public Control {
public:
    static constexpr const char* Role = "Button";

    void SetInteractable(bool isInteractable) { view().Set("enabled", isInteractable); }

    Signal<> onClick;

private:
    void Awake() override;
};

/// A control that holds one value. The listeners hear of every change, the player's and the program's.
template <class T, class Stored = T>
class ValueControl : public Control {
public:
    T GetValue() const { return static_cast<T>(view().template GetOr<Stored>(property_)); }

    void SetValue(const T& value) {
        const T before = GetValue();
        view().Set(property_, static_cast<Stored>(value));
        if (const T after = GetValue(); after != before) onValueChanged.Invoke(after);
    }

    void SetInteractable(bool isInteractable) { view().Set("enabled", isInteractable); }

    Signal<T> onValueChanged;

protected:
    /// The view sends `signal` when the player has changed `property`.
    ValueControl(const char* property, const char* signal) : property_(property), signal_(signal) {}

private:
    void Awake() override {
        Listen(signal_, [this] { onValueChanged.Invoke(GetValue()); });
    }

    const char* property_;
    const char* signal_;
};

/// A check box or a tab.
struct Toggle : ValueControl<bool> {
    static constexpr const char* Role = "Toggle";
    Toggle() : ValueControl("checked", "toggled") {}
};

/// A handle that is dragged along a range.
struct Slider : ValueControl<float, double> {
    static constexpr const char* Role = "Slider";
    Slider() : ValueControl("value", "moved") {}
};

/// A scroll position from 0 to 1.
struct Scrollbar : ValueControl<float, double> {
    static constexpr const char* Role = "Scrollbar";
    Scrollbar() : ValueControl("value", "moved") {}
};

/// A field that the player types into.
struct InputField : ValueControl<std::string> {
    static constexpr const char* Role = "InputField";
    InputField() : ValueControl("text", "textEdited") {}
};

/// A choice among texts. Its value is the chosen index, or -1.
struct Dropdown : ValueControl<int, double> {
    static constexpr const char* Role = "Dropdown";
    Dropdown() : ValueControl("currentIndex", "chosen") {}

    void SetOptions(const std::vector<std::string>& options) { view().Set("options", options); }
};

/// The named motions of an item, such as a unit's lunge and flinch.
class Animation : public Control {
public:
    static constexpr const char* Role = "Animation";

    /// Plays a state from its start, in place of the one that is playing.
    void Play(const std::string& state) { view().Call("play", {state}); }
    float Speed() const { return static_cast<float>(view().GetOr<double>("speed", 1)); }
    void SetSpeed(float speed) { view().Set("speed", double{speed}); }
};

}  // namespace Engine
