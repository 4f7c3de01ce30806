#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/TypeName.h"
#include "ui/framework/PageTypes.h"

class BasePage;
class NormalPage;
template <class Arg>
class OpenArgPage;

/// One stack of open pages and the layer that they are drawn on.
class PageList {
public:
    using Page = Engine::Handle<BasePage>;

    explicit PageList(Node root) : root_(std::move(root)) {}

    const Node& root() const { return root_; }
    /// Bottom first.
    const std::vector<Page>& pages() const { return pages_; }

    template <class T>
    void CreateNormalPage() {
        Open(InstantiatePage<T>());
    }

    template <class T>
    void CreateArgPage(typename T::OpenArg arg) {
        OpenArgPage<typename T::OpenArg>& page = InstantiatePage<T>();
        page.OnOpen(std::move(arg));
    }

    /// These four act on the top page and tell whether there was one.
    bool LoseFocus();
    bool HideTopPage();
    bool TryFocusTopPage();
    bool TryCloseTopPage();

    /// Closes a page wherever in this stack it is, and tells whether it was there.
    bool TryClosePage(const Page& page);
    /// Absent for an empty stack.
    Page TryPeek() const;
    /// Closes every page, from the top down.
    void Clear();

    static std::string GetPageAssetPath(const std::string& pageType);

private:
    /// The new top page, registered for its replies but not yet opened.
    template <class T>
    T& InstantiatePage() {
        T& page = *InstantiatePage(Engine::TypeName<T>())->template GetOrAddComponent<T>();
        Push(page);
        return page;
    }

    Node InstantiatePage(const std::string& pageType) const;
    void Push(BasePage& page);
    static void Open(NormalPage& page);
    static void DestroyPage(const Page& page);

    Node root_;
    std::vector<Page> pages_;
};
