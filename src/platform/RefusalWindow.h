#pragma once

#include <memory>
#include <stdexcept>
#include <string>

class QQmlEngine;
class QQuickItem;
class QQuickWindow;
class QString;

namespace Platform {

class QuitSignals;

/// An error that stops the start, with a sentence for the player beside the message for the log, and the
/// folder that the sentence names, if any, as it writes it.
class StartRefusal : public std::runtime_error {
public:
    StartRefusal(const std::string& message, std::string advice, std::string folder = {})
        : std::runtime_error(message), advice_(std::move(advice)), folder_(std::move(folder)) {}

    const std::string& advice() const { return advice_; }
    const std::string& folder() const { return folder_; }

private:
    std::string advice_;
    std::string folder_;
};

/// A small window that tells the player why the game did not start. It is drawn without the game's assets,
/// which may be what is missing, so it carries its own few colours of the game's look.
class RefusalWindow {
public:
    static constexpr const char* Heading = "闲云录未能启动";
    static constexpr const char* Button = "知道了";
    /// Over the detail, which is the system's message in English.
    static constexpr const char* DetailLabel = "系统给出的详细信息：";
    /// For an error that brings no advice of its own.
    static constexpr const char* AnyTrouble = "游戏在启动时遇到了问题，原因写在下面。";

    /// `detail` is the message that also goes to standard error. A `folder` that the advice names is
    /// shortened there, where it is wider than a line, to fit one.
    RefusalWindow(const std::string& advice, const std::string& detail, const std::string& folder = {});
    ~RefusalWindow();

    QQuickWindow& window() const { return *window_; }
    /// Shows the window and returns when the player has closed it, or a quit signal has come. From the signal
    /// on, the signals bound the exit, since the window's teardown waits on a display that may have stopped
    /// answering.
    void Run(QuitSignals& quitSignals);

private:
    std::unique_ptr<QQmlEngine> engine_;
    std::unique_ptr<QQuickWindow> window_;
};

/// Sets the text item's text to `sentence`, broken into lines only where a reader pauses: after a space,
/// which the break takes the place of, and after a comma or a full stop, and always where it breaks a line.
/// Each line takes as many pieces as fit the item's width in its font; only a piece wider than a whole line
/// is left to wrap inside itself.
void BreakAtPauses(QQuickItem& text, const QString& sentence);

/// Tells the player in a window why the game did not start, and waits for it to be closed. Without a screen
/// to show it on, as under the offscreen platform, it returns at once; a window that fails is logged, and
/// never throws over `error`.
void ShowRefusal(const std::exception& error, QuitSignals& quitSignals);

}  // namespace Platform
