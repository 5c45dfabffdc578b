#include "platform/controls/FormFont.h"
#include "platform/controls/TextFit.h"
#include "tests/desktop/WindowImages.h"

#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>

namespace wavelon::testing {
namespace {

// A label too small for its 12 px text grows into the room around it and keeps its font;
// a control in its way makes the font shrink, by the least that fits beside it.
TEST(TextFit, Label_GrowsIntoFreeRoomAndShrinksItsFontOnlyBesideAnotherControl) {
    struct Case {
        const char* what;
        QRect label;
        std::optional<QRect> neighbour;
        bool neighbourHidden;
        bool keepsFont;
        QSize room;  // to the obstacle, where the font shrinks
    };
    const Case cases[] = {
        {"room below", {10, 10, 100, 6}, std::nullopt, false, true},
        {"room to the right", {10, 10, 20, 6}, std::nullopt, false, true},
        {"a control below", {10, 10, 100, 6}, QRect(10, 18, 50, 10), false, false, {190, 8}},
        {"a control to the right", {10, 10, 20, 20}, QRect(34, 10, 50, 20), false, false, {24, 20}},
        {"a control beneath it already", {10, 10, 100, 6}, QRect(0, 0, 200, 40), false, true},
        {"a hidden control below", {10, 10, 100, 6}, QRect(10, 18, 50, 10), true, true},
        {"the parent's edge below", {10, 92, 100, 6}, std::nullopt, false, false, {190, 8}},
    };
    for (const Case& c : cases) {
        QWidget parent;
        parent.resize(200, 100);
        QWidget* neighbour = nullptr;
        if (c.neighbour) {
            neighbour = new QWidget(&parent);
            neighbour->setGeometry(*c.neighbour);
            neighbour->setVisible(!c.neighbourHidden);
        }
        auto* label = new QLabel(QStringLiteral("Text 가나다"), &parent);
        label->setFont(formFont(gulimFamily, 9));
        label->setGeometry(c.label);
        const int specified = label->font().pixelSize();
        fitLabelText(*label);

        EXPECT_EQ(label->pos(), c.label.topLeft()) << c.what;
        EXPECT_EQ(label->font().pixelSize() == specified, c.keepsFont) << c.what;
        EXPECT_TRUE(QRectF(label->rect()).contains(inkOf(*label, 1))) << c.what;
        EXPECT_TRUE(parent.rect().contains(label->geometry())) << c.what;
        if (neighbour != nullptr && !c.neighbourHidden && !c.neighbour->intersects(c.label))
            EXPECT_FALSE(label->geometry().intersects(*c.neighbour)) << c.what;
        // a font that shrinks is the largest that fits the room up to the obstacle
        if (!c.keepsFont) {
            QFont font = label->font();
            font.setPixelSize(specified);
            EXPECT_EQ(label->font().pixelSize(),
                      fitText(font, label->text(), c.room).font.pixelSize())
                << c.what;
        }
    }
}

}  // namespace
}  // namespace wavelon::testing
