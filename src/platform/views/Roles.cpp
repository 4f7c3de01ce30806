/*
 * Decides which parts an item can play, from the words in its `role` property or else from its
 * properties, methods and child animations. PlaysRole looks at the declaration first, so a
 * declared role counts even where the matching property or signal is absent. Nothing is cached:
 * each question reads the item afresh.
 */
#include "platform/views/Roles.h"

#include <QVariant>

namespace Platform {
namespace {

struct Control {
    std::string_view role;
    const char* property;
    const char* signal;
};

constexpr Control Controls[] = {
    {"Button", "enabled", "clicked"}, {"Toggle", "checked", "toggled"},     {"Slider", "value", "moved"},
    {"Scrollbar", "value", "moved"},  {"InputField", "text", "textEdited"}, {"Dropdown", "options", "chosen"},
};

bool Declares(const QObject& item, std::string_view role) {
    // Whole words are compared, with case: "Button Image" declares both roles, but "button" does
    // not declare "Button".
    return item.property("role").toByteArray().split(' ').contains(QByteArrayView(role));
}

}  // namespace

bool PlaysRole(const QObject& item, std::string_view role) {
    if (Declares(item, role)) return true;
    // An input field has a `text` too, so it plays "Text" only by declaring it.
    if (role == "Text") return HasProperty(item, "text") && !PlaysRole(item, "InputField");
    if (role == "Image") {
        // A text item has a `color` as well; its `textFormat` keeps it from passing as an image.
        return HasProperty(item, "source") ||
               (HasProperty(item, "color") && !HasProperty(item, "textFormat"));
    }
    if (role == "Animation") return FindMethod(item, "play").isValid() || !AnimationStates(item).empty();
    for (const auto& control : Controls) {
        if (role == control.role) {
            return HasProperty(item, control.property) && FindMethod(item, control.signal).isValid();
        }
    }
    return false;
}

bool HasProperty(const QObject& item, const char* name) {
    return item.metaObject()->indexOfProperty(name) >= 0;
}

QMetaMethod FindMethod(const QObject& item, const char* name) {
    const auto& type = *item.metaObject();
    // Going backwards meets the most derived type's methods first, so a redeclared name hides the
    // inherited one. Cloned entries are the shorter forms that default arguments create; skipping
    // them yields the full signature.
    for (int i = type.methodCount() - 1; i >= 0; --i) {
        const auto method = type.method(i);
        if (method.name() == name && !(method.attributes() & QMetaMethod::Cloned)) return method;
    }
    return {};
}

QList<QObject*> AnimationStates(const QObject& item) {
    QList<QObject*> states;
    for (auto* child : item.children()) {
        if (!child->objectName().isEmpty() && child->inherits("QQuickAbstractAnimation")) states += child;
    }
    return states;
}

}  // namespace Platform
