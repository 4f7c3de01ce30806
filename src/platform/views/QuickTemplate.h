#pragma once

#include <QPointer>
#include <QQmlComponent>
#include <QQuickItem>
#include <filesystem>

#include "engine/view/View.h"

namespace Platform {

/// A QML component as a template of the engine.
class QuickTemplate final : public Engine::Template {
public:
    /// A file of its own. Throws if it does not compile.
    QuickTemplate(QQmlEngine& engine, const std::filesystem::path& file, QQuickItem& canvas);
    /// A component inside another template, which it does not outlast.
    QuickTemplate(QQmlComponent& component, std::string name, QQuickItem& canvas);

    Engine::ViewTree Build(Engine::View* parent) const override;

private:
    std::unique_ptr<QQuickItem> Create(QQuickItem& parent) const;
    void Describe(QQuickItem& item, std::vector<Engine::ViewTree>& named) const;

    std::unique_ptr<QQmlComponent> file_;
    QPointer<QQmlComponent> component_;
    std::string name_;  // For a root that has none.
    QQuickItem& canvas_;
};

}  // namespace Platform
