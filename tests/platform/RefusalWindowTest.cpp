#include "platform/RefusalWindow.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <functional>
#include <string>
#include <vector>

#include "DefaultQuitSignals.h"
#include "platform/QuitSignals.h"
#include "support/platform/StageFixture.h"

namespace {

class RefusalWindowTest : public StageFixture {
    const DefaultQuitSignals quitByDefault_;
};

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
            // The detail is the system's, in English, and says so.
            EXPECT_EQ(TextOf(window, "detailLabel"), "系统给出的详细信息：");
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

int LineCount(const QQuickItem& text) {
    return text.property("lineCount").toInt();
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

        // What is quoted keeps its two ends, where the reason and the folder's own name are, in a few lines,
        // and at least one whole line where the advice takes the rest.
        const auto shown = TextOf(window, "detail");
        EXPECT_LE(window.findChild<QQuickItem*>("detail")->property("lineCount").toInt(), 10);
        EXPECT_EQ(shown.substr(0, 30), detail.substr(0, 30));
        EXPECT_EQ(shown.substr(shown.size() - 20), detail.substr(detail.size() - 20));
        EXPECT_GE(shown.size(), std::min<std::size_t>(detail.size(), 60));
        EXPECT_EQ(shown.find("…") != std::string::npos, shown != detail);
    }
}

/// The folder that the advice names, however deep, keeps its two ends on a line of its own, so that the
/// player can still tell where it is.
TEST_F(RefusalWindowTest, ShortensTheFolderThatTheAdviceNamesToALine) {
    const auto deep = DeepPath() + "/闲云录的存档";
    const std::string rest =
        " 里的存档 PlayerData.bytes 是一个管道，不是游戏能读的文件。请把它移开，再打开游戏。";
    Platform::RefusalWindow refusal("数据文件夹 " + deep + rest, "cannot read it", deep);
    auto& advice = *refusal.window().findChild<QQuickItem*>("advice");
    const auto laidOut = advice.property("text").toString();
    EXPECT_EQ(LineCount(advice), laidOut.count(u'\n') + 1) << "a line wraps: " << laidOut.toStdString();
    EXPECT_TRUE(laidOut.startsWith("数据文件夹 /home/player/存档/")) << laidOut.toStdString();
    EXPECT_TRUE(laidOut.contains(QRegularExpression("/…/[^\n]*/闲云录的存档[ \n]里的存档 ")))
        << laidOut.toStdString();
    EXPECT_TRUE(laidOut.endsWith("再打开游戏。"));
}

/// Refusals' sentences cut where a reader pauses, each piece with the space that follows it.
const std::vector<std::vector<QString>> Sentences = {
    {"数据文件夹 ", "/home/player/.local/share/xianyun ", "里的设置文件 ", "Preferences.json ",
     "是一个套接字，", "不是游戏能读的文件。", "请把它移开，", "再打开游戏。"},
    {"数据文件夹 ", "/home/player/.local/share/xianyun ", "里的存档 ", "PlayerData.bytes ", "是一个链接，",
     "它指向的是一个设备文件，", "不是游戏能读的文件。", "请把这个链接移开，", "再打开游戏。"},
    // A line break of the sentence's own, before the next file that it names.
    {"数据文件夹 ", "/home/player/.local/share/xianyun ", "里的存档 ", "PlayerData.bytes ", "是一个链接，",
     "它绕成了一个圈，", "指不到任何文件。", "请把这个链接移开。\n", "那里的设置文件 ", "Preferences.json ",
     "是一个管道，", "不是游戏能读的文件。", "请把它移开，", "再打开游戏。"},
    {"游戏在启动时遇到了问题，", "原因写在下面。"},
};

/// The text without the space or the line break at its end, which a break takes the place of.
QString Trimmed(const QString& text) {
    return text.endsWith(u' ') || text.endsWith(u'\n') ? text.chopped(1) : text;
}

/// Expects the advice's lines to be runs of whole pieces, in order, each as long as its width lets it be: the
/// next piece would not fit on it. Where `eachPieceFits`, they are also the lines drawn.
void ExpectLinesOfWholePieces(QQuickItem& advice, const std::vector<QString>& pieces, bool eachPieceFits) {
    const auto laidOut = advice.property("text").toString();
    const auto lines = laidOut.split(u'\n');
    auto piece = pieces.begin();
    for (const auto& line : lines) {
        QString run;
        while (piece != pieces.end() && Trimmed(run).size() < line.size()) run += *piece++;
        EXPECT_EQ(Trimmed(run).toStdString(), line.toStdString()) << "a line ends inside a piece";
        if (line == lines.back() || piece == pieces.end() || run.endsWith(u'\n')) continue;
        advice.setProperty("text", line + Trimmed(*piece));
        EXPECT_GT(LineCount(advice), 1) << line.toStdString() << " had room for " << piece->toStdString();
    }
    EXPECT_TRUE(piece == pieces.end()) << "the sentence is cut short";
    advice.setProperty("text", laidOut);
    if (eachPieceFits) {
        EXPECT_EQ(LineCount(advice), static_cast<int>(lines.size())) << laidOut.toStdString();
    }
}

TEST_F(RefusalWindowTest, BreaksTheAdviceOnlyWhereAReaderPausesAtEveryWidth) {
    for (const auto& pieces : Sentences) {
        QString sentence;
        for (const auto& piece : pieces) sentence += piece;
        SCOPED_TRACE(sentence.toStdString());
        Platform::RefusalWindow refusal(sentence.toStdString(),
                                        "cannot use the data folder /home/player/data");
        auto& window = refusal.window();
        auto& advice = *window.findChild<QQuickItem*>("advice");
        {
            SCOPED_TRACE("as the window opens");
            ExpectLinesOfWholePieces(advice, pieces, true);
        }
        // Narrowed as on small screens, down to a width that no longer holds every piece.
        for (const int width : {540, 460, 380, 240}) {
            SCOPED_TRACE(width);
            window.setWidth(width);
            Platform::BreakAtPauses(advice, sentence);
            ExpectLinesOfWholePieces(advice, pieces, width >= 460);
        }
    }
}

}  // namespace
