/*
 * Draws boxes from small templates and reads the pixels back to check thin lines, clipping,
 * stacking and repeated drawing. A test shows its page first and may then change items on it
 * before looking again.
 */
#include "TemplateFixture.h"

namespace {

using Boxes = TemplateFixture;

TEST_F(Boxes, ALineThinnerThanAPixelIsDrawnWhereverItLies) {
    Show(
        "Repeater { model: 8; Box { required property int index\n"
        "    x: index * 100; y: 100 + index / 4; width: 100; height: 0.5; color: 'red' } }");
    for (int line = 0; line < 8; ++line) {
        const qreal x = line * 100 + 50;
        // The lines start between 100 and 101.75, a quarter apart. Just one of the two sampled
        // points may be red, so a line that vanishes fails, as does one that covers both.
        EXPECT_NE(PixelAt(x, 100) == Qt::red, PixelAt(x, 102) == Qt::red) << line;
    }
}

TEST_F(Boxes, PaintsNeitherOutsideItsClipNorOverWhatLiesOnIt) {
    const auto page = Show(R"(
        Item { width: 600; height: 200; clip: true; Box { width: 600; height: 400; color: 'red' } }
        Box { width: 100; height: 100; color: 'lime' }
        Box { objectName: 'blinker'; x: 400; width: 100; height: 100; color: 'blue' })");
    EXPECT_EQ(PixelAt(300, 300), Qt::black);

    page->Find("blinker")->SetActive(false);
    EXPECT_EQ(PixelAt(450, 50), Qt::red);
    // `Qt::green` is the pure green that templates call `lime`.
    EXPECT_EQ(PixelAt(50, 50), Qt::green);
}

TEST_F(Boxes, LooksTheSameWhenDrawnAgainAndFollowsAChangeOfLook) {
    const auto page = Show(
        "Box { objectName: 'box'; x: 100; y: 100; width: 300; height: 200; radius: 40; shading: 0.5\n"
        "    color: 'teal'; rimColor: 'gold'; rimWidth: 6 }\n"
        "Box { objectName: 'cover'; x: 80; y: 80; width: 400; height: 120; color: 'white'; visible: false }");
    auto& window = stage().window();
    auto& cover = ItemOf(page->Find("cover"));
    // Each time the cover goes, the box is drawn again beneath it.
    const auto drawAfterCover = [&] {
        cover.setVisible(true);
        robot().Draw();
        cover.setVisible(false);
        robot().Draw();
        return window.grabWindow();
    };
    const auto painted = drawAfterCover();
    for (int again = 0; again < 3; ++again) EXPECT_EQ(drawAfterCover(), painted) << again;

    auto& box = ItemOf(page->Find("box"));
    box.setProperty("color", QColor(Qt::magenta));
    box.setX(box.x() + 50);
    const auto changed = drawAfterCover();
    // The point lies in the moved box, which now starts at x 150, and under the cover, so it has
    // been redrawn. Magenta has full red and teal none.
    EXPECT_GT(changed.pixelColor(window.Canvas().mapToScene({300, 160}).toPoint()).red(), 200);
    for (int again = 0; again < 3; ++again) EXPECT_EQ(drawAfterCover(), changed) << again;
}

}  // namespace
