#pragma once

#include <utility>

#include "ui/framework/PageList.h"

/// The ways to open and close a page, as `UIManager` and every page offer them. When an opening returns, the
/// new page's `OnOpen` has run.
class Navigation {
public:
    /// A full page. It hides the full page before it, or else takes the focus from the constant page.
    template <class T>
    static void OpenPage() {
        MakeRoom(Opening::Page).CreateNormalPage<T>();
    }
    template <class T>
    static void OpenPage(typename T::OpenArg arg) {
        MakeRoom(Opening::Page).CreateArgPage<T>(std::move(arg));
    }

    /// A popup that takes the focus from the current page.
    template <class T>
    static void OpenTipPage() {
        MakeRoom(Opening::Tip).CreateNormalPage<T>();
    }
    template <class T>
    static void OpenTipPage(typename T::OpenArg arg) {
        MakeRoom(Opening::Tip).CreateArgPage<T>(std::move(arg));
    }

    /// A popup under which every page keeps its focus, and so its replies.
    template <class T>
    static void OpenTipPage2() {
        MakeRoom(Opening::QuietTip).CreateNormalPage<T>();
    }
    template <class T>
    static void OpenTipPage2(typename T::OpenArg arg) {
        MakeRoom(Opening::QuietTip).CreateArgPage<T>(std::move(arg));
    }

    /// Closes every page, and opens the one that lies under all later ones.
    template <class T>
    static void SetConstPage() {
        MakeRoom(Opening::Const).CreateNormalPage<T>();
    }
    template <class T>
    static void SetConstPage(typename T::OpenArg arg) {
        MakeRoom(Opening::Const).CreateArgPage<T>(std::move(arg));
    }

    /// Closes the top popup or else the top full page, whoever asks, and refocuses the page under it.
    static void CloseCurPage();

private:
    enum class Opening { Page, Tip, QuietTip, Const };

    /// Does to the open pages what that opening asks, and gives the stack for the new page.
    static PageList& MakeRoom(Opening opening);
};
