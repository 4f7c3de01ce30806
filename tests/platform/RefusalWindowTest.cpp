#include "platform/RefusalWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <string>

#include "platform/QuitSignals.h"
#include "support/platform/StageFixture.h"

namespace {

using RefusalWindowTest = StageFixture;

std::string TextOf(const QQuickWindow& window, const char* name) {
    const auto* const item = window.findChild<QQuickItem*>(name);
    return item ? item->property("text").toString().toStdString() : "(none)";
}

void ClickButton(QQuickWindow& window) {
    const auto* const button = window.findChild<QQuickItem*>("button");
    ASSERT_TRUE(button);
    const auto centre = button->mapToScene({button->width() / 2, button->height() / 2}).toPoint();
    QTest::mouseClick(&window, Qt::LeftButton, {}, centre);
}

TEST_F(RefusalWindowTest, SaysWhyAndEndsOnItsButtonOnItsCloseAndOnAQuitSignal) {
    const std::vector<std::pair<const char*, std::function<void(QQuickWindow&, Platform::QuitSignals&)>>>
        endings = {
            {"button", [](QQuickWindow& window, Platform::QuitSignals&) { ClickButton(window); }},
            {"close", [](QQuickWindow& window, Platform::QuitSignals&) { window.close(); }},
            {"signal",
             [](QQuickWindow&, Platform::QuitSignals& quitSignals) { quitSignals.Test_Send(SIGTERM); }},
        };
    for (const auto& [name, end] : endings) {
        SCOPED_TRACE(name);
        Platform::QuitSignals quitSignals;
        Platform::RefusalWindow refusal("另一个闲云录正在使用这份存档。", "another copy holds /data");
        auto& window = refusal.window();
        bool wasShown = false;
        bool hasTimedOut = false;
        QTimer::singleShot(0, &window, [&] {
            wasShown = QTest::qWaitForWindowExposed(&window);
            EXPECT_EQ(TextOf(window, "heading"), Platform::RefusalWindow::Heading);
            EXPECT_EQ(TextOf(window, "advice"), "另一个闲云录正在使用这份存档。");
            EXPECT_EQ(TextOf(window, "detail"), "another copy holds /data");
            end(window, quitSignals);
        });
        // Only a fault waits this long; the window then goes, so that the test fails instead of hanging.
        QTimer::singleShot(20'000, &window, [&] {
            hasTimedOut = true;
            window.close();
        });
        refusal.Run(quitSignals);
        EXPECT_TRUE(wasShown);
        EXPECT_FALSE(hasTimedOut);
    }
}

/// A path nested as deep as a folder picker lets a player go: 3,870 characters.
std::string DeepPath() {
    std::string path = "/home/player/存档";
    for (int depth = 0; path.size() < 3'870; ++depth)
        path += "/a-folder-with-a-rather-long-name-" + std::to_string(depth);
    return path.substr(0, 3'870);
}

TEST_F(RefusalWindowTest, FitsTheScreenWithItsButtonHowEverLongWhatItQuotes) {
    const std::string advice = "存放存档的数据文件夹无法使用。请确认它是一个可以写入的文件夹。";
    const std::string ordinary = "cannot use the data folder /home/player/data: Not a directory";
    const std::string deep = "cannot use the data folder " + DeepPath() + ": Not a directory";
    std::string lines;
    for (int line = 0; line < 200; ++line) lines += "at step " + std::to_string(line) + "\n";
    std::string rambling;
    for (int time = 0; time < 40; ++time) rambling += advice;
    const struct {
        const char* name;
        std::string advice;
        std::string detail;
    } cases[] = {
        {"an ordinary path", advice, ordinary}, {"a deep path", advice, deep},
        {"many short lines", advice, lines},    {"long advice and a deep path", rambling, deep},
        {"long advice", rambling, ordinary},
    };
    const auto screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (const auto& [name, adviceText, detail] : cases) {
        SCOPED_TRACE(name);
        Platform::RefusalWindow refusal(adviceText, detail);
        const auto& window = refusal.window();
        EXPECT_TRUE(screen.contains(window.geometry()))
            << window.width() << "x" << window.height() << " on " << screen.width() << "x" << screen.height();
        const auto* const button = window.findChild<QQuickItem*>("button");
        ASSERT_TRUE(button);
        const QRectF buttonRect(button->mapToGlobal({0, 0}), button->size());
        EXPECT_TRUE(QRectF(screen).contains(buttonRect));
        EXPECT_EQ(TextOf(window, "heading"), Platform::RefusalWindow::Heading);

        // What is quoted keeps its two ends, where the reason and the folder's own name are, in a few lines.
        const auto shown = TextOf(window, "detail");
        EXPECT_LE(window.findChild<QQuickItem*>("detail")->property("lineCount").toInt(), 10);
        EXPECT_EQ(shown.substr(0, 30), detail.substr(0, 30));
        EXPECT_EQ(shown.substr(shown.size() - 20), detail.substr(detail.size() - 20));
        EXPECT_GE(shown.size(), std::min<std::size_t>(detail.size(), 100));
        EXPECT_EQ(shown.find("…") != std::string::npos, shown != detail);
    }
}

}  // namespace
