#pragma once

#include <optional>
#include <vector>

#include "config/GameColor.h"
#include "net/NetManager.h"
#include "net/online/NetManager.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/framework/Navigation.h"
#include "ui/framework/PageWidgets.h"
#include "ui/framework/Tips.h"
#include "ui/text/CommonText.h"

/// What the popup of one record shows. A title, icon or description that is left out stays as it is.
struct RecordSheet {
    std::string title{};
    std::shared_ptr<Engine::Sprite> icon{};
    std::optional<std::string> description{};
    std::vector<InfoRow> rows{};
    std::vector<PageOption> buttons{};
    std::vector<HelpEntry> help{};
};

/// A screen or a popup, made from the template "UI/<class name>". It receives its replies only while it has
/// the focus. Closed pages are pooled, so a page sets all of its state when it opens.
class BasePage : public PageWidgets, public Navigation {
public:
    /// The removers of registrations.
    using Events = std::vector<Action>;

    static SendHandler& send();
    static ZelvoEngine_Chat::NetManager& netManager();

    /// Closes this page even if another lies over it, and nothing if it is closed already.
    void CloseSelf();

protected:
    virtual void OnReFocus() {}
    virtual void OnLoseFocus() {}
    virtual void OnClose() {}

    /// Each of these registers anew whenever the page gains the focus: for the online server's messages, for
    /// the local session's, and for anything else.
    virtual Events GetChatEvents() { return {}; }
    virtual Events GetNetEvents() { return {}; }
    virtual Events GetEvents() { return {}; }

    /// Registers a method of this page for the local message that it takes.
    template <class Message, class Page>
    Action Regist(void (Page::*handler)(const Message&)) {
        return NetManager::Receive().Regist(static_cast<Page*>(this), handler);
    }
    template <class Message, class Page>
    Action RegistOnline(void (Page::*handler)(const Message&)) {
        return netManager().Receive().Regist(static_cast<Page*>(this), handler);
    }

    /// Makes "mask" and the given button close the current page.
    void BindClose(const Target& button = "content/title/btnClose");
    void BindHelp(std::vector<HelpEntry> help, const Target& button = "content/title/btnHelp");
    /// Binds and fills a template that is a `RecordPopup`.
    void ShowRecord(RecordSheet sheet);

    /// An override must call this.
    void OnDestroy() override { ClearEvent(); }

private:
    friend class PageList;

    void Create();
    void RegistEvent();
    void ClearEvent();
    void LoseFocus();
    void ReFocus();
    void Close();

    Events removeActions_;
    bool isLoseFocus_ = false;
};

/// A page that opens without an argument.
class NormalPage : public BasePage {
protected:
    friend class PageList;

    virtual void OnOpen() {}
};

/// A page that opens with an argument.
template <class Arg>
class OpenArgPage : public BasePage {
public:
    using OpenArg = Arg;

protected:
    friend class PageList;

    virtual void OnOpen(Arg) {}
};
