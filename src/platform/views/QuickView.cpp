/*
 * Lets the engine handle a QML item as a view: its properties, functions, signals, place among
 * other items, and geometry. Most state stays in the item, and the view adds signal relays, known
 * templates and an optional stretch. The view of a template's root owns its item, while the others
 * refer to items that can go before they do. Most methods therefore reach the item through item(),
 * which throws once it is gone. Positions given to the engine are those of an item's centre,
 * whereas Qt places its top left corner.
 */
#include "platform/views/QuickView.h"

#include <fmt/format.h>
#include <QMatrix4x4>
#include <QQmlEngine>
#include <QQmlProperty>

#include "platform/items/ItemTree.h"
#include "platform/items/Rows.h"
#include "platform/views/QuickTemplate.h"
#include "platform/views/Roles.h"
#include "platform/views/StyledText.h"
#include "platform/views/Values.h"

namespace Platform {
namespace {

using Engine::Vector2;

QPointF Half(const QQuickItem& item) {
    return {item.width() / 2, item.height() / 2};
}

/// Layouts wait for the next drawing, and a hidden window has none.
void PlaceAmongAncestors(const QQuickItem& item) {
    auto* parent = item.parentItem();
    if (!parent) return;
    // The outermost layout has to run first, because it decides the size and place that the inner
    // ones start from.
    PlaceAmongAncestors(*parent);
    parent->ensurePolished();
}

}  // namespace

/// A scale with a factor for each axis, about the item's transform origin.
class QuickView::Stretch final : public QQuickTransform {
public:
    // As its QObject parent the item deletes the stretch, so the plain reference to the item stays
    // valid.
    explicit Stretch(QQuickItem& item) : QQuickTransform(&item), item_(item) {
        appendToItem(&item);
        // The origin usually depends on the size, so a resize changes the matrix even if the
        // factors stay the same.
        connect(&item, &QQuickItem::widthChanged, this, [this] { update(); });
        connect(&item, &QQuickItem::heightChanged, this, [this] { update(); });
    }

    Vector2 Factors() const { return factors_; }

    void SetFactors(Vector2 factors) {
        if (std::exchange(factors_, factors) != factors) update();
    }

private:
    void applyTo(QMatrix4x4* matrix) const override {
        const QVector3D origin(item_.transformOriginPoint());
        // Points go through these steps from the last to the first. With factor 2 about the middle
        // of a width of 100, x 0 becomes (0 - 50) * 2 + 50 = -50, and x 100 becomes 150.
        matrix->translate(origin);
        matrix->scale(factors_.x, factors_.y);
        matrix->translate(-origin);
    }

    const QQuickItem& item_;
    Vector2 factors_{1, 1};
};

QuickView::QuickView(QQuickItem& item, QQuickItem& canvas) : item_(&item), canvas_(canvas) {}

QuickView::QuickView(std::unique_ptr<QQuickItem> root, QQuickItem& canvas)
    : root_(std::move(root)), item_(root_.get()), canvas_(canvas) {}

QQuickItem& QuickView::HostOf(View* parent, QQuickItem& canvas) {
    // The cast to a reference throws if the parent is a view of another kind.
    return parent ? ItemTree::ContainerOf(dynamic_cast<QuickView&>(*parent).item()) : canvas;
}

QQuickItem& QuickView::item() const {
    if (!item_) throw std::logic_error("The item of this view went with its template's root");
    return *item_;
}

void QuickView::Fail(std::string_view problem, std::string_view name) const {
    throw std::logic_error(
        fmt::format("The item {} {} {}", item().objectName().toStdString(), problem, name));
}

bool QuickView::HasRole(std::string_view role) const {
    return PlaysRole(item(), role);
}

bool QuickView::IsLabel(std::string_view property) const {
    // Only such a `text` goes through the markup functions; on other items the property is read
    // and written as a plain value.
    return property == "text" && (HasProperty(item(), "textFormat") || HasRole("Text"));
}

Engine::View::Value QuickView::Get(const char* property) const {
    if (IsLabel(property)) return MarkupOf(item());
    const auto value = item().property(property);
    auto* component = value.value<QQmlComponent*>();
    if (!component) return FromQt(value);

    // Each component gets one template, made at the first read, so reading the property again
    // returns the same one.
    auto& known = templates_[component];
    if (!known) known = std::make_shared<QuickTemplate>(*component, property, canvas_);
    return known;
}

void QuickView::Set(const char* property, const Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    if (text && IsLabel(property)) return ShowMarkup(item(), *text);

    // Unlike a plain write, this one ends the template's binding, which could otherwise undo it.
    const QQmlProperty target(&item(), QLatin1String(property));
    if (!target.isProperty()) Fail("has no property", property);
    // A string meant for a URL property is taken as a local path and not as an address.
    const bool isFile = text && target.propertyType() == QMetaType::QUrl;
    if (!target.write(isFile ? QUrl::fromLocalFile(QString::fromStdString(*text)) : ToQt(value))) {
        Fail("refuses the value for", property);
    }
}

Engine::View::Value QuickView::Call(const char* method, const std::vector<Value>& arguments) {
    auto& engine = *qmlEngine(&item());
    const auto self = engine.toScriptValue(&item());
    const auto function = self.property(QLatin1String(method));
    if (!function.isCallable()) {
        // An item's own `play` function comes first; without one, `play` starts an animation
        // state. Its first argument must be a string, and a missing or different one throws.
        if (method != std::string_view("play")) Fail("has no function", method);
        PlayState(std::get<std::string>(arguments.at(0)));
        return {};
    }
    QJSValueList values;
    for (const auto& argument : arguments) values += engine.toScriptValue(ToQt(argument));
    const auto result = function.callWithInstance(self, values);
    if (result.isError()) Fail("failed with", result.toString().toStdString());
    return FromQt(result.toVariant());
}

void QuickView::PlayState(const std::string& state) {
    QObject* wanted = nullptr;
    for (auto* animation : AnimationStates(item())) {
        if (animation->objectName().toStdString() == state) wanted = animation;
        // Running animations jump to their end, the wanted one included, so the new state starts
        // from final values and not from halfway. This happens even if the name turns out to be
        // unknown, and of several with the same name the last is started.
        QMetaObject::invokeMethod(animation, "complete");
    }
    if (!wanted) Fail("has no animation state", state);
    QMetaObject::invokeMethod(wanted, "restart");
}

void QuickView::Connect(const char* signal, Action handler) {
    const auto method = FindMethod(item(), signal);
    // A name that is missing or belongs to an ordinary method is refused here.
    if (method.methodType() != QMetaMethod::Signal) Fail("has no signal", signal);
    relays_.push_back(std::make_unique<SignalRelay>(item(), method, std::move(handler)));
}

void QuickView::SetName(const std::string& name) {
    item().setObjectName(QString::fromStdString(name));
}

void QuickView::SetVisible(bool isVisible) {
    // A plain setVisible(false) would leave the mark on a culled row, and its list would go on
    // counting it as shown.
    if (item_) Rows::SetShown(*item_, isVisible);
}

void QuickView::SetParent(View* parent) {
    auto& host = HostOf(parent, canvas_);
    auto& moved = item();
    // Giving an item its present parent again moves it behind its siblings in order: A, B, C
    // becomes B, C, A when A is set again. The host then has at least this one child, so there is
    // a last one.
    if (moved.parentItem() != &host) {
        // A row that leaves its list must not stay hidden for being out of that list's view.
        if (Rows::IsShown(moved)) Rows::SetShown(moved, true);
        moved.setParentItem(&host);
    } else if (const auto* last = host.childItems().constLast(); last != &moved) {
        moved.stackAfter(last);
        // A Rows host takes its order from the children but does not react to restacking, so the
        // layout is asked for here.
        host.polish();
    }
}

Vector2 QuickView::Position() const {
    // Layouts still waiting would make the position out of date, so those of the ancestors run
    // first.
    PlaceAmongAncestors(item());
    return FromCanvas(canvas_.mapFromItem(item().parentItem(), item().position() + Half(item())));
}

void QuickView::SetPosition(Vector2 position) {
    // The size is read at this moment to find the corner, so a later change of size shifts the
    // centre.
    item().setPosition(canvas_.mapToItem(item().parentItem(), ToCanvas(position)) - Half(item()));
}

QPointF QuickView::ParentCentre() const {
    const auto* parent = item().parentItem();
    // Without a parent, local positions count from the origin.
    return parent ? Half(*parent) : QPointF();
}

Vector2 QuickView::LocalPosition() const {
    const auto offset = item().position() + Half(item()) - ParentCentre();
    // Local positions run from the parent's centre with y upwards: in a parent of 200 by 100, an
    // item of 40 by 20 at (100, 20) has its centre at (120, 30) and reports (20, 20).
    return {static_cast<float>(offset.x()), static_cast<float>(-offset.y())};
}

void QuickView::SetLocalPosition(Vector2 position) {
    item().setPosition(ParentCentre() + QPointF(position.x, -position.y) - Half(item()));
}

Vector2 QuickView::Size() const {
    return std::get<Vector2>(FromQt(item().size()));
}

void QuickView::SetSize(Vector2 size) {
    item().setWidth(size.x);
    item().setHeight(size.y);
}

Vector2 QuickView::Scale() const {
    // An item that was never scaled through this view has no stretch, which counts as a factor of
    // 1 on both axes.
    return item_ && stretch_ ? stretch_->Factors() : Vector2{1, 1};
}

void QuickView::SetScale(Vector2 scale) {
    auto& scaled = item();
    // The stretch is made once and then reused; another one would multiply with the first instead
    // of replacing it.
    if (!stretch_) stretch_ = new Stretch(scaled);
    stretch_->SetFactors(scale);
}

}  // namespace Platform
