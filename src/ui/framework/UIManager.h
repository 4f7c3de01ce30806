#pragma once

#include <string>
#include <vector>

#include "engine/Service.h"
#include "ui/framework/Navigation.h"

class UISystem;

/// Owns the open pages, on three stacks: the constant page, the full pages over it, and the popups over both.
class UIManager : public Engine::Service<UIManager>, public Navigation {
public:
    /// Puts the interface's root on the canvas. The asset services must be running.
    UIManager();
    ~UIManager();

    static PageList& constPageList() { return Current().pageLists_[0]; }
    static PageList& activePageList() { return Current().pageLists_[1]; }
    static PageList& tipPageList() { return Current().pageLists_[2]; }

    /// The top popup, else the top full page; never the constant page.
    static PageList::Page GetCurPage();
    /// The interface's root, made from the template "UICanvas".
    static Node Canvas();
    /// The objects of all open pages, bottom first. Each is named after its page's class.
    static std::vector<Node> OpenPages();

    static void LoseFocusCurPage();
    /// Closes this very page, if it is open, and refocuses the page that is then on top.
    static void ClosePage(const PageList::Page& page);
    static void CloseAllPage();

    /// Shows a message in place of the one before it. A colour of all zeros means white.
    static void CommonTip(const std::string& msg, float showTime, Color color = {});
    /// The common tip while it shows, else nothing. It lies where a page's title would be, unless its `lift`
    /// raises it by that many units.
    static Node ShownCommonTip();

private:
    friend class Navigation;

    static void FocusCurPage();

    Engine::Handle<UISystem> system_;
    std::vector<PageList> pageLists_;
    Node lastCommonTip_;
};
