/*
 * Finds scene objects by path and drives the Qt window with synthetic mouse, key and input-method
 * events. Follow resolves a path step by step and underlies Find, IsShown and the lookup of
 * dropdown options. The view of an object leads to its Qt item, from which geometry, text and
 * visibility are read. Taps, typing and the check for covered controls go through Reveal, which
 * draws, scrolls and draws again, because positions are right only once the layout has caught up.
 */
#include "support/platform/Robot.h"

#include <fmt/format.h>
#include <QInputMethodEvent>
#include <QTest>
#include <charconv>
#include <stdexcept>
#include <utility>

#include "engine/scene/Scene.h"
#include "platform/Window.h"
#include "platform/items/ItemTree.h"
#include "platform/views/QuickView.h"
#include "platform/views/Roles.h"
#include "platform/views/StyledText.h"

using Engine::Node;
using namespace Platform;

namespace {

[[noreturn]] void Fail(std::string_view path, std::string_view problem) {
    throw std::runtime_error(fmt::format("{} {}", path, problem));
}

// The reference cast throws std::bad_cast for any other kind of view. Code that walks children
// checks HasView before it comes here.
QQuickItem& ItemOf(const Node& node) {
    return dynamic_cast<QuickView&>(node->view()).item();
}

/// Later objects are drawn over earlier ones.
Node TopmostNamed(const std::vector<Node>& nodes, std::string_view name) {
    // Goes depth first from the last sibling and tests a parent before its children, so a match in
    // a later branch wins over one in an earlier branch. A hidden object rules out everything
    // below it.
    for (auto node = nodes.rbegin(); node != nodes.rend(); ++node) {
        if (!(*node)->ActiveSelf()) continue;
        if ((*node)->Name() == name) return *node;
        if (const auto found = TopmostNamed((*node)->Children(), name)) return found;
    }
    return {};
}

// Stops at the first object on each branch whose item lies inside the container, so the parts of a
// row are not counted as rows. Objects outside it are searched further down.
void CollectRows(const Node& node, const QQuickItem& container, std::vector<Node>& rows) {
    for (const auto& child : node->Children()) {
        if (!child->ActiveSelf() || !child->HasView()) continue;
        if (container.isAncestorOf(&ItemOf(child))) {
            rows.push_back(child);
        } else {
            CollectRows(child, container, rows);
        }
    }
}

std::vector<Node> RowsOf(const Node& list) {
    std::vector<Node> rows;
    CollectRows(list, ItemTree::ContainerOf(ItemOf(list)), rows);
    return rows;
}

Node ShownChild(const Node& node, std::string_view step) {
    std::size_t index = 0;
    // A step is an index only if all of it parses: "12" picks the thirteenth shown row, while
    // "12a" stops short of the end and is matched as a name.
    if (const auto [end, error] = std::from_chars(step.begin(), step.end(), index);
        error == std::errc() && end == step.end()) {
        const auto rows = RowsOf(node);
        return index < rows.size() ? rows[index] : Node();
    }
    for (const auto& child : node->Children()) {
        if (child->Name() == step && child->ActiveSelf()) return child;
    }
    return {};
}

/// Follows a path for as long as it leads to shown objects, and leaves the step that failed in `step`.
Node Follow(std::string_view path, std::string_view& step) {
    step = path.substr(0, path.find('/'));
    auto node = TopmostNamed(Engine::Scene::Roots(), step);
    // With "A/b/0", "A" is shorter than the path, so "A/" is cut off and "b" comes next. At "0"
    // the step is the whole path and the loop ends.
    while (node && step.size() < path.size()) {
        path.remove_prefix(step.size() + 1);
        step = path.substr(0, path.find('/'));
        node = ShownChild(node, step);
    }
    return node;
}

/// The options of a dropdown come and go with its texts, so they are items without scene objects.
QQuickItem* DropdownOption(std::string_view path) {
    const auto slash = path.rfind('/');
    std::string_view step;
    const auto owner = Follow(path.substr(0, slash), step);
    // Null sends Tap back to looking for an ordinary object.
    if (slash == std::string_view::npos || !owner || !PlaysRole(ItemOf(owner), "Dropdown")) return nullptr;

    bool isNumber = false;
    const int index = QByteArrayView(path.substr(slash + 1)).toInt(&isNumber);
    return isNumber ? ItemTree::NamedChildren(ItemTree::ContainerOf(ItemOf(owner))).value(index) : nullptr;
}

template <class Test>
QQuickItem* FirstItem(QQuickItem& item, const Test& test) {
    if (test(item)) return &item;
    for (auto* child : item.childItems()) {
        if (auto* found = FirstItem(*child, test)) return found;
    }
    return nullptr;
}

bool TakesText(const QQuickItem& item) {
    return item.flags().testFlag(QQuickItem::ItemAcceptsInputMethod);
}

bool IsControl(const QQuickItem& item) {
    constexpr std::string_view roles[] = {"Button", "Toggle", "Slider", "InputField", "Dropdown"};
    // A disabled control does not count, so CoveredControls never reports one.
    return item.isEnabled() && std::ranges::any_of(roles, [&](auto role) { return PlaysRole(item, role); });
}

// Leaves a point alone that is at least a pixel inside the viewport, and otherwise centres it as
// far as the content allows. With a room of 200, an extent of 1000 and an offset of 0, a point at
// 650 gives 0 + 650 - 100 = 550, below the limit of 800.
void ScrollAlong(QQuickItem& scroller, const char* offset, const char* extent, qreal at, qreal room) {
    if (at >= 1 && at <= room - 1) return;
    // Content smaller than the viewport would make this negative, and std::clamp needs an upper
    // bound no lower than the lower one.
    const qreal furthest = std::max(0.0, scroller.property(extent).toReal() - room);
    scroller.setProperty(offset,
                         std::clamp(scroller.property(offset).toReal() + at - room / 2, 0.0, furthest));
}

void ScrollIntoView(const QQuickItem& item, QPointF point) {
    // Works from the innermost scroller outwards. The point is mapped afresh for each, since
    // scrolling an inner one has moved the item within the outer ones.
    for (auto* scroller = ItemTree::ScrollerOf(item); scroller; scroller = ItemTree::ScrollerOf(*scroller)) {
        // A flick still under way would carry the content on after the offset is set.
        QMetaObject::invokeMethod(scroller, "cancelFlick");
        const auto at = item.mapToItem(scroller, point);
        ScrollAlong(*scroller, "contentX", "contentWidth", at.x(), scroller->width());
        ScrollAlong(*scroller, "contentY", "contentHeight", at.y(), scroller->height());
    }
}

}  // namespace

std::unique_ptr<Toolkit> MakeOffscreenToolkit() {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QML_DISABLE_DISK_CACHE", "1");
    qputenv("SDL_AUDIODRIVER", "dummy");
    return std::make_unique<Toolkit>();
}

Robot::Robot(Stage& stage) : window_(stage.window()) {
    window_.show();
    window_.requestActivate();
    QCoreApplication::processEvents();
}

Node Robot::Find(std::string_view path) const {
    std::string_view step;
    const auto node = Follow(path, step);
    if (!node) Fail(path, fmt::format("is absent or hidden at \"{}\"", step));
    return node;
}

bool Robot::IsShown(std::string_view path) const {
    std::string_view step;
    return static_cast<bool>(Follow(path, step));
}

int Robot::RowCount(std::string_view path) const {
    return static_cast<int>(RowsOf(Find(path)).size());
}

QRectF Robot::Bounds(const Node& node) const {
    const auto& item = ItemOf(node);
    for (const auto* seen = &item; seen; seen = seen->parentItem()) {
        // An item's opacity is its own value and leaves out its parents', hence the walk up to the
        // root.
        if (!seen->isVisible() || seen->opacity() <= 0) return {};
    }
    return item.mapRectToScene(item.boundingRect());
}

bool Robot::PaintsOver(const Node& upper, const Node& lower) const {
    // Each item's ancestors, the window's root first.
    const auto chain = [](const QQuickItem& item) {
        std::vector<const QQuickItem*> items;
        for (const auto* seen = &item; seen; seen = seen->parentItem()) items.insert(items.begin(), seen);
        return items;
    };
    const auto above = chain(ItemOf(upper));
    const auto below = chain(ItemOf(lower));
    // Becomes the depth at which the chains part: root, a, b against root, a, c gives 2, so b and
    // c are compared as children of a. For one and the same item both chains run out together, and
    // the answer is false.
    std::size_t shared = 0;
    while (shared < above.size() && shared < below.size() && above[shared] == below[shared]) ++shared;
    if (shared == 0) throw std::runtime_error("not in one window");
    // One lies inside the other: the inner one paints later, unless it is sunk beneath its parent.
    if (shared == below.size()) return shared < above.size() && above[shared]->z() >= 0;
    if (shared == above.size()) return below[shared]->z() < 0;
    // Siblings paint by their z, and those of one z in the order of their parent's list.
    const auto siblings = above[shared - 1]->childItems();
    const auto order = [&](const QQuickItem* item) { return std::pair(item->z(), siblings.indexOf(item)); };
    // Pairs compare z first: (1, 0) beats (0, 5), and at equal z (0, 5) beats (0, 2).
    return order(above[shared]) > order(below[shared]);
}

std::string Robot::Text(std::string_view path) const {
    auto& item = ItemOf(Find(path));
    if (PlaysRole(item, "InputField")) return item.property("text").toString().toStdString();

    // Comparing visibility skips the hidden labels of a shown item, yet still lets the text of an
    // item be read while the item itself is hidden.
    const auto isLabel = [&](const QQuickItem& candidate) {
        return HasProperty(candidate, "textFormat") && candidate.isVisible() == item.isVisible();
    };
    if (isLabel(item)) return ShownText(item);

    // A round button's caption comes after the empty label on its face.
    const auto* caption = FirstItem(item, [&](const QQuickItem& candidate) {
        return isLabel(candidate) && !ShownText(candidate).empty();
    });
    if (caption) return ShownText(*caption);
    // Labels that are all empty mean an empty text, which is no failure.
    if (FirstItem(item, isLabel)) return {};
    if (!PlaysRole(item, "Text")) Fail(path, "has no text");
    return ShownText(item);
}

void Robot::Tap(std::string_view path, float across, float down) {
    // Tried first, because Find would throw on a path that ends in such an option.
    auto* option = DropdownOption(path);
    auto& item = option ? *option : ItemOf(Find(path));
    const auto point = Reveal(item, across, down);
    if (!item.isVisible()) Fail(path, "is hidden");
    if (!window_.Canvas().contains(window_.Canvas().mapFromScene(point))) Fail(path, "is off the screen");
    QTest::mouseClick(&window_, Qt::LeftButton, {}, point);
}

std::vector<std::string> Robot::CoveredControls(const std::string& path) {
    const auto node = Find(path);
    std::vector<std::string> covered;
    if (IsControl(ItemOf(node)) && !TakesPressAtCentre(ItemOf(node))) covered.push_back(path);

    const auto rows = RowsOf(node);
    for (const auto& child : node->Children()) {
        if (!child->ActiveSelf() || !child->HasView()) continue;
        const auto row = std::ranges::find(rows, child);
        // The name serves only if following it leads back to this very child. A row that shares
        // its name with an earlier shown sibling is written as its number, so that the reported
        // path finds the right one.
        const bool isNamed = ShownChild(node, child->Name()) == child && !child->Name().empty();
        const auto step = isNamed ? child->Name() : std::to_string(row - rows.begin());
        std::ranges::move(CoveredControls(path + "/" + step), std::back_inserter(covered));
    }
    return covered;
}

QPoint Robot::Reveal(const QQuickItem& item, float across, float down) {
    // Worked out anew on each call, since drawing may change the item's size.
    const auto point = [&] { return QPointF(item.width() * across, item.height() * down); };
    Draw();
    ScrollIntoView(item, point());
    Draw();
    return item.mapToScene(point()).toPoint();
}

bool Robot::TakesPressAtCentre(const QQuickItem& item) {
    const auto point = Reveal(item);
    QTest::mousePress(&window_, Qt::LeftButton, {}, point);
    auto* taker = window_.mouseGrabberItem();
    // The grab has to go before the release, or the control would see a whole click and act on it.
    if (taker) taker->ungrabMouse();
    QTest::mouseRelease(&window_, Qt::LeftButton, {}, point);
    return taker == &item;
}

void Robot::Type(std::string_view path, const std::string& text) {
    // The item that accepts text may lie deeper than the one the path names.
    auto* field = FirstItem(ItemOf(Find(path)), TakesText);
    if (!field || !field->isEnabled()) Fail(path, "takes no text");
    Reveal(*field);
    field->forceActiveFocus();
    // With everything selected, the committed text replaces the old, and a single Backspace
    // empties the field.
    QMetaObject::invokeMethod(field, "selectAll");
    if (text.empty()) return QTest::keyClick(&window_, Qt::Key_Backspace);

    QInputMethodEvent commit;
    commit.setCommitString(QString::fromStdString(text));
    QCoreApplication::sendEvent(window_.focusObject(), &commit);
}

void Robot::Press(char key) {
    QTest::keyClick(&window_, key);
}

void Robot::Shot(const std::filesystem::path& file) {
    Draw();
    if (!window_.grabWindow().save(QString::fromStdString(file), "PNG"))
        Fail(file.string(), "cannot be written");
}

void Robot::FitScreenHeight(int pixels) {
    window_.resize(Platform::Window::FittedSize({pixels, pixels}));
}

void Robot::Hide() {
    window_.hide();
    QCoreApplication::processEvents();
}

void Robot::Draw() {
    // Pending events go first, so that what they change is in the picture. The update request is
    // then sent directly, which draws before this returns instead of when the platform next asks.
    QCoreApplication::processEvents();
    QEvent request(QEvent::UpdateRequest);
    QCoreApplication::sendEvent(&window_, &request);
}
