/*
 * Builds trees of engine views from QML components, either loaded from a file and owned here or
 * declared inside another item and only watched. Build() creates the root under a visible parent,
 * describes its named items as nested views, and only then moves it to its real host and gives it
 * to the view at the top of the tree.
 */
#include "platform/views/QuickTemplate.h"

#include <QQmlContext>
#include <QQmlEngine>

#include "platform/items/ItemTree.h"
#include "platform/views/QuickView.h"

namespace Platform {
namespace {

std::runtime_error Failure(const QQmlComponent& component) {
    return std::runtime_error(component.errorString().simplified().toStdString());
}

}  // namespace

QuickTemplate::QuickTemplate(QQmlEngine& engine, const std::filesystem::path& file, QQuickItem& canvas)
    : file_(std::make_unique<QQmlComponent>(&engine, QUrl::fromLocalFile(QString::fromStdString(file)))),
      component_(file_.get()),
      name_(file.stem()),
      canvas_(canvas) {
    if (!file_->isReady()) throw Failure(*file_);
}

QuickTemplate::QuickTemplate(QQmlComponent& component, std::string name, QQuickItem& canvas)
    : component_(&component), name_(std::move(name)), canvas_(canvas) {}

Engine::ViewTree QuickTemplate::Build(Engine::View* parent) const {
    // Qt tells whether an item is hidden only while its parent is visible.
    auto& host = QuickView::HostOf(parent, canvas_);
    auto root = Create(host.isVisible() ? host : canvas_);
    // The root needs a name before Describe() runs, because only then is the first tree its own.
    if (file_ || root->objectName().isEmpty()) root->setObjectName(QString::fromStdString(name_));

    std::vector<Engine::ViewTree> trees;
    Describe(*root, trees);
    root->setParentItem(&host);
    // Describe() gave the root a view that merely refers to it; this one owns it.
    trees.front().view = std::make_unique<QuickView>(std::move(root), canvas_);
    return std::move(trees.front());
}

std::unique_ptr<QQuickItem> QuickTemplate::Create(QQuickItem& parent) const {
    if (!component_) throw std::logic_error("The template " + name_ + " went with the item that declared it");
    auto* context = component_->creationContext();
    std::unique_ptr<QObject> object(
        component_->beginCreate(context ? context : component_->engine()->rootContext()));
    if (!object) throw Failure(*component_);

    auto* item = qobject_cast<QQuickItem*>(object.get());
    // The parent is set before creation completes, so bindings that use it find it in place.
    if (item) item->setParentItem(&parent);
    // A started creation has to be completed even if the object is no item, so that check waits.
    component_->completeCreate();
    if (component_->isError()) throw Failure(*component_);
    if (!item) throw std::runtime_error("The root of the template " + name_ + " is no item");
    // Otherwise QML's garbage collector might delete an item that the unique_ptr owns.
    QQmlEngine::setObjectOwnership(item, QQmlEngine::CppOwnership);
    return std::unique_ptr<QQuickItem>(static_cast<QQuickItem*>(object.release()));
}

void QuickTemplate::Describe(QQuickItem& item, std::vector<Engine::ViewTree>& named) const {
    const bool isVisible = item.isVisible();
    const bool hasName = !item.objectName().isEmpty();
    if (hasName) {
        named.push_back(
            {item.objectName().toStdString(), isVisible, std::make_unique<QuickView>(item, canvas_)});
    }
    if (!isVisible && ItemTree::NamedChildren(item).empty()) return;

    // Below a hidden item everything reads as hidden, so it is shown while its children are
    // described and then put back.
    item.setVisible(true);
    auto& below = hasName ? named.back().children : named;
    for (auto* child : item.childItems()) Describe(*child, below);
    item.setVisible(isVisible);
}

}  // namespace Platform
