#include "TemplateFixture.h"

namespace {

using Boxes = TemplateFixture;

TEST_F(Boxes, ALineThinnerThanAPixelIsDrawnWhereverItLies) {
    Show(
        "Repeater { model: 8; Box { required property int index\n"
        "    x: index * 100; y: 100 + index / 4; width: 100; height: 0.5; color: 'red' } }");
    for (int line = 0; line < 8; ++line) {
        const qreal x = line * 100 + 50;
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
    EXPECT_EQ(PixelAt(50, 50), Qt::green);
}

}  // namespace
