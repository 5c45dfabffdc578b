#include "platform/controls/Twips.h"
#include "tests/desktop/WindowImages.h"
#include "ui/main/FrmReal.h"
#include "ui/main/FrmRealControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace wavelon::testing {
namespace {

// Every text control of the skinned windows at its designed place and size (twips), with
// the widest text it is designed for where that text changes while playing.
struct TextControl {
    WindowId window;
    const char* name;
    QRect twips;
    const char* widest;  // nullptr: the text it has
};

const TextControl kTextControls[] = {
    {WindowId::FrmReal, "LblIndex", {120, 1080, 1815, 180}, nullptr},
    {WindowId::FrmReal, "LblReal", {120, 360, 1665, 180}, "000.0Kbps/스테레오"},
    {WindowId::FrmReal, "LblNTime", {2640, 360, 840, 180}, "오전 00:00"},
    {WindowId::FrmReal, "LblPTime", {2520, 660, 990, 360}, "00:00"},
    {WindowId::FrmReal, "lblptime2", {1920, 750, 420, 180}, "00:00"},
    {WindowId::FrmReal, "LblCurrenti", {960, 750, 270, 180}, "0/0"},
    {WindowId::frmlist, "Label1", {120, 40, 1680, 180}, nullptr},
    {WindowId::frmlist, "Label2", {1080, 2400, 930, 195}, nullptr},
    {WindowId::frmlist2, "Label1", {120, 40, 1380, 180}, nullptr},
    {WindowId::frmdir, "Label1", {50, 40, 1500, 180}, nullptr},
    {WindowId::Down, "Label3", {30, 45, 1860, 180}, nullptr},
    {WindowId::TmrDown, "Label3", {840, 120, 3345, 225}, nullptr},
    {WindowId::frmaddinfo, "Label5", {1920, 2280, 2160, 180}, nullptr},
};

// The label as drawn, without the background its palette would give it on its own
// (Label6 is transparent, its text the colour of its palette's window).
QImage textOnly(QLabel& label, int factor) {
    QImage image(label.size() * factor, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(factor);
    image.fill(Qt::transparent);
    label.render(&image, {}, {}, QWidget::DrawChildren);
    return image;
}

void expectInkInside(const QLabel& label, const QRect& design, const std::string& name) {
    // the control keeps its designed place and grows, never shrinks, to its text
    EXPECT_LE((label.pos() - design.topLeft()).manhattanLength(), 1) << name;
    EXPECT_GE(label.height(), design.height() - 1) << name;
    // a hair of give for the sums of thirds at factor 3
    const QRectF box = QRectF(label.rect()).adjusted(-1e-9, -1e-9, 1e-9, 1e-9);
    for (int factor : {1, 2, 3}) {
        const QRectF ink = inkOf(label, factor);
        ASSERT_FALSE(ink.isEmpty()) << name;
        EXPECT_TRUE(box.contains(ink))
            << name << " at " << factor << ": ink " << ink.x() << "," << ink.y() << " "
            << ink.width() << "x" << ink.height() << " in " << box.width() << "x" << box.height();
    }
}

TEST(TextInk, EveryTextOfTheSkinnedWindows_LiesInsideItsControlAtEachSkinAndFactor) {
    PlayerWindows windows;
    for (const TextControl& c : kTextControls) {
        QWidget& window = windows.open(c.window);
        auto* label = window.findChild<QLabel*>(QString::fromLatin1(c.name));
        ASSERT_NE(label, nullptr) << c.name;
        if (c.widest != nullptr)
            static_cast<VbLabel*>(label)->setCaption(QString::fromUtf8(c.widest));
        const QRect design = twipsRect(c.twips.x(), c.twips.y(), c.twips.width(), c.twips.height());
        const int skins = c.window == WindowId::FrmReal ? 3 : 1;
        for (int skin = 0; skin < skins; ++skin) {
            if (c.window == WindowId::FrmReal) chooseSkin(windows.main(), skin);
            expectInkInside(*label, design,
                            (window.objectName() + u'.' + label->objectName()).toStdString() +
                                " skin " + std::to_string(skin));
        }
    }
}

// The link labels show the addresses of this program's own, so their width follows
// the text; they grow from the design's height to the ink with the hover's underline,
// and all five, of rectangles of two heights, show their text in one size.
TEST(TextInk, LinkLabels_FitTheirHeightWithAndWithoutTheUnderline) {
    PlayerWindows windows;
    QWidget& info = windows.open(WindowId::frmaddinfo);
    const struct {
        const char* name;
        int top;
        int height;
    } links[] = {{"Label6", 360, 180},
                 {"Label1", 720, 180},
                 {"Label2", 1080, 180},
                 {"Label3", 1440, 180},
                 {"Label4", 1800, 240}};
    const auto* first = info.findChild<QLabel*>(QString::fromLatin1(links[0].name));
    ASSERT_NE(first, nullptr);
    const double firstInk = inkOf(*first, 1).height();
    for (const auto& link : links) {
        auto* label = info.findChild<QLabel*>(QString::fromLatin1(link.name));
        ASSERT_NE(label, nullptr) << link.name;
        EXPECT_EQ(label->font().pixelSize(), first->font().pixelSize()) << link.name;
        EXPECT_EQ(inkOf(*label, 1).height(), firstInk) << link.name;
        for (bool underline : {false, true}) {
            QFont font = label->font();
            font.setUnderline(underline);
            label->setFont(font);
            expectInkInside(*label,
                            twipsRect(120, link.top, pixelsToTwips(label->width()), link.height),
                            std::string(link.name) + (underline ? " underlined" : ""));
        }
        // the underline shows on the label as drawn, clipped to it, at 1 and 2 times
        for (int factor : {1, 2}) {
            QFont font = label->font();
            font.setUnderline(false);
            label->setFont(font);
            const QImage plain = textOnly(*label, factor);
            font.setUnderline(true);
            label->setFont(font);
            EXPECT_NE(textOnly(*label, factor), plain) << link.name << " at " << factor;
        }
    }
}

QImage drawnAt(QWidget& control, int factor) {
    QImage image(control.size() * factor, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(factor);
    image.fill(Qt::transparent);
    control.render(&image);
    return image;
}

// Where the box's chosen text puts ink, in window units: the pixels that change when
// the text is taken away.
QRectF textInkOf(QComboBox& box, int factor) {
    const QString text = box.itemText(box.currentIndex());
    const QImage with = drawnAt(box, factor);
    box.setItemText(box.currentIndex(), QString());
    const QImage without = drawnAt(box, factor);
    box.setItemText(box.currentIndex(), text);
    QRect changed;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) changed |= QRect(x, y, 1, 1);
    const double unit = 1.0 / factor;
    return {changed.x() * unit, changed.y() * unit, changed.width() * unit,
            changed.height() * unit};
}

// The file type box's one item is far wider than the box: its text keeps to the text
// field, ending before the field does, rather than running into the cut at its end.
TEST(TextInk, FileTypeBox_KeepsItsTextInsideItsTextFieldAtEachFactor) {
    PlayerWindows windows;
    auto* box = windows.open(WindowId::frmlist).findChild<QComboBox*>(QStringLiteral("Cbotype"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->geometry(), twipsRect(20, 2010, 2055, 300));
    QStyleOptionComboBox option;
    option.initFrom(box);
    option.currentText = box->currentText();
    const QRect field = box->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                     QStyle::SC_ComboBoxEditField, box);
    for (int factor : {1, 2, 3}) {
        const QRectF ink = textInkOf(*box, factor);
        ASSERT_FALSE(ink.isEmpty()) << factor;
        EXPECT_TRUE(QRectF(field).contains(ink)) << "at " << factor;
        EXPECT_LE(ink.right(), field.right() - 1.0) << "at " << factor;
    }
}

// A row of the box's open list as drawn, its text replaced by `text` for the time.
QImage rowShowing(QComboBox& box, int row, const QString& text) {
    const QString kept = box.itemText(row);
    box.setItemText(row, text);
    QAbstractItemView& view = *box.view();
    const QRect place = view.visualRect(box.model()->index(row, 0)) & view.viewport()->rect();
    const QImage image = view.viewport()->grab(place).toImage();
    box.setItemText(row, kept);
    return image;
}

// The columns of `with` where it differs from `without`: the text's ink.
std::pair<int, int> inkColumns(const QImage& with, const QImage& without) {
    int left = with.width(), right = -1;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    return {left, right};
}

// The open list of the file type box keeps to the window's columns, and each item far
// wider than that shows its head as it stands and ends in an ellipsis, as the field does.
TEST(TextInk, FileTypeList_KeepsToTheWindowAndCutsItsItemsAtTheEnd) {
    PlayerWindows windows;
    QWidget& window = windows.open(WindowId::frmlist);
    auto* box = window.findChild<QComboBox*>(QStringLiteral("Cbotype"));
    ASSERT_NE(box, nullptr);
    box->showPopup();
    QWidget* popup = box->view()->window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(popup));
    // (where it lies the offscreen screen does not tell: it moves a popup by its own margins)
    EXPECT_LE(popup->width(), window.width());
    // the list takes the popup's width once its resize arrives
    ASSERT_TRUE(QTest::qWaitFor([&] { return box->view()->width() < popup->width(); }));
    const QFontMetrics metrics(box->view()->font());
    for (int row = 0; row < box->count(); ++row) {
        const QString text = box->itemText(row);
        const QImage whole = rowShowing(*box, row, text);
        const QImage none = rowShowing(*box, row, QString());
        ASSERT_GT(metrics.horizontalAdvance(text), whole.width()) << row;
        const auto [left, right] = inkColumns(whole, none);
        // the ellipsis stands whole inside the row, near its end
        EXPECT_LT(right, whole.width() - 1) << row;
        EXPECT_GT(right, whole.width() - 3 * metrics.horizontalAdvance(QChar(0x2026))) << row;
        // a head two thirds as wide as the row shows as it does on its own
        qsizetype length = 0;
        while (metrics.horizontalAdvance(text.left(length + 1)) < whole.width() * 2 / 3) ++length;
        const QImage head = rowShowing(*box, row, text.left(length));
        const int headRight = inkColumns(head, none).second;
        ASSERT_GT(headRight, left) << row;
        EXPECT_EQ(whole.copy(0, 0, headRight + 1, whole.height()),
                  head.copy(0, 0, headRight + 1, head.height()))
            << row;
    }
    box->hidePopup();
}

}  // namespace
}  // namespace wavelon::testing
