#pragma once

#include <QPointer>
#include <QQuickItem>
#include <map>

#include "engine/view/View.h"
#include "platform/views/SignalRelay.h"

namespace Platform {

/// The engine's view of one Qt Quick item.
class QuickView final : public Engine::View {
public:
    /// An item inside a copy of a template.
    QuickView(QQuickItem& item, QQuickItem& canvas);
    /// The root of a copy, which takes all of the copy's items with it.
    QuickView(std::unique_ptr<QQuickItem> root, QQuickItem& canvas);

    /// The item that takes the children of `parent`, or the canvas for none.
    static QQuickItem& HostOf(View* parent, QQuickItem& canvas);

    QQuickItem& item() const;

    bool HasRole(std::string_view role) const override;
    Value Get(const char* property) const override;
    void Set(const char* property, const Value& value) override;
    Value Call(const char* method, const std::vector<Value>& arguments) override;
    void Connect(const char* signal, Action handler) override;

    void SetName(const std::string& name) override;
    void SetVisible(bool isVisible) override;
    void SetParent(View* parent) override;

    Engine::Vector2 Position() const override;
    void SetPosition(Engine::Vector2 position) override;
    Engine::Vector2 LocalPosition() const override;
    void SetLocalPosition(Engine::Vector2 position) override;
    Engine::Vector2 Size() const override;
    void SetSize(Engine::Vector2 size) override;
    Engine::Vector2 Scale() const override;
    void SetScale(Engine::Vector2 scale) override;

private:
    class Stretch;

    [[noreturn]] void Fail(std::string_view problem, std::string_view name) const;
    bool IsLabel(std::string_view property) const;
    void PlayState(const std::string& state);
    QPointF ParentCentre() const;

    std::unique_ptr<QQuickItem> root_;
    QPointer<QQuickItem> item_;
    QQuickItem& canvas_;
    Stretch* stretch_ = nullptr;  // Owned by the item.
    std::vector<std::unique_ptr<SignalRelay>> relays_;
    /// One object for each row template, since the pool tells templates apart by identity.
    mutable std::map<const QQmlComponent*, std::shared_ptr<Engine::Template>> templates_;
};

}  // namespace Platform
