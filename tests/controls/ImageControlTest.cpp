/*
 * Tests how ImageControl paints its picture and border and turns mouse events into signals, and
 * how LineControl paints a line. Painting is judged by rendering a widget into a white image and
 * comparing single pixels, so no window is ever shown. Mouse input is judged by delivering
 * hand-made events straight to the control and counting what QSignalSpy records. In the mouse test
 * the spies live through the whole test, so each expected count is the total so far.
 */
#include "platform/controls/ImageControl.h"
#include "platform/controls/LineControl.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QSignalSpy>

#include <algorithm>

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// The image is as large as the widget, so widget and image coordinates are the same. It is filled
// first, and the render flags leave out the window background, so a pixel nobody paints stays
// white.
QImage rendered(QWidget& widget) {
    QImage image(widget.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// Delivery is synchronous: the signals have been emitted by the time this returns. As in Qt's own
// events, `held` is the button state after the event, so a release of the last button passes
// NoButton.
void send(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button,
          Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(&widget, &event);
}

// Nearest-neighbour stretch to the control's size, the border inside the rectangle.
TEST(ImageControl, StretchesItsPictureAndDrawsTheBorderInside) {
    // Stretched to 8 by 6, each of the two source pixels covers four columns: 0 to 3 are red, 4 to
    // 7 blue. Columns 3 and 4 would show blended colours if the stretch were smoothed.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(200, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 200));
    ImageControl control;
    control.resize(8, 6);
    control.setPicture(picture);
    QImage image = rendered(control);
    EXPECT_EQ(image.pixel(0, 0), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(3, 5), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(4, 0), qRgb(0, 0, 200));

    control.setBorderStyle(1);
    control.setBorderStyle(2);  // not a style: ignored
    EXPECT_EQ(control.borderStyle(), 1);
    image = rendered(control);
    for (QPoint p : {QPoint(0, 0), QPoint(7, 5), QPoint(0, 5), QPoint(7, 0), QPoint(3, 0)})
        EXPECT_EQ(image.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
    // The border is one pixel wide and covers the picture's edge, so the picture's colours begin
    // again at (1, 1) and end at (6, 4).
    EXPECT_EQ(image.pixel(1, 1), qRgb(200, 0, 0));
    EXPECT_EQ(image.pixel(6, 4), qRgb(0, 0, 200));
}

// Coordinates in the owning window's units; a click only for a left release over the
// control, and none after the release that ends a double click.
TEST(ImageControl, MouseEventsInWindowUnitsAndClicks) {
    ImageControl control;
    control.resize(20, 20);
    control.setUnitScale(15);
    QSignalSpy downs(&control, &ImageControl::mouseDown);
    QSignalSpy ups(&control, &ImageControl::mouseUp);
    QSignalSpy clicks(&control, &ImageControl::click);
    QSignalSpy doubles(&control, &ImageControl::dblClick);

    // At 15 units per pixel, (2, 3) is reported as (30, 45). The first signal argument is the
    // button code, 2 for the right button; the third and fourth are x and y.
    send(control, QEvent::MouseButtonPress, {2, 3}, Qt::RightButton, Qt::RightButton);
    ASSERT_EQ(downs.count(), 1);
    EXPECT_EQ(downs[0][0].toInt(), 2);
    EXPECT_FLOAT_EQ(downs[0][2].toFloat(), 30);
    EXPECT_FLOAT_EQ(downs[0][3].toFloat(), 45);
    send(control, QEvent::MouseButtonRelease, {2, 3}, Qt::RightButton, Qt::NoButton);
    EXPECT_EQ(ups.count(), 1);
    EXPECT_EQ(clicks.count(), 0) << "right button";

    send(control, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    // The control is 20 pixels wide, so x = 40 lies outside although the press was inside.
    send(control, QEvent::MouseButtonRelease, {40, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 0) << "released outside";

    send(control, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(control, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 1);
    send(control, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(control, QEvent::MouseButtonDblClick, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(control, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(doubles.count(), 1);
    EXPECT_EQ(clicks.count(), 1) << "the double click takes the second click's place";
    // The suppression lasts for one release only: the next press and release count as a click
    // again.
    send(control, QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton, Qt::LeftButton);
    send(control, QEvent::MouseButtonRelease, {5, 5}, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(clicks.count(), 2);
}

// The attribute is checked rather than events sent, because `send` delivers directly to the
// control and bypasses the hit test in which Qt honours it.
TEST(ImageControl, DisabledControlLetsTheMouseThrough) {
    ImageControl control;
    control.setEnabled(false);
    EXPECT_TRUE(control.testAttribute(Qt::WA_TransparentForMouseEvents));
    control.setEnabled(true);
    EXPECT_FALSE(control.testAttribute(Qt::WA_TransparentForMouseEvents));
}

// Both ends drawn, whichever way the line runs.
TEST(LineControl, DrawsEveryPixelFromEndToEnd) {
    // A horizontal line, a vertical one running upwards, and a single point.
    const struct {
        QPoint from, to;
    } cases[] = {{{2, 3}, {8, 3}}, {{8, 9}, {8, 1}}, {{1, 1}, {1, 1}}};
    for (const auto& c : cases) {
        QWidget window;
        window.resize(12, 12);
        auto* line = new LineControl(&window);
        line->setColor(QColor(0x80, 0x80, 0x80));
        line->setLine(c.from.x(), c.from.y(), c.to.x(), c.to.y());
        const QImage image = rendered(window);
        // QRect built from two points includes both, so (2, 3) to (8, 3) gives a box 7 wide and 1
        // high. Taking minimum and maximum keeps the box valid for the line that runs upwards.
        const QRect box(QPoint(std::min(c.from.x(), c.to.x()), std::min(c.from.y(), c.to.y())),
                        QPoint(std::max(c.from.x(), c.to.x()), std::max(c.from.y(), c.to.y())));
        // Comparing the two conditions over the whole window catches both a missing pixel and a
        // stray one.
        for (int y = 0; y < 12; ++y)
            for (int x = 0; x < 12; ++x)
                EXPECT_EQ(image.pixel(x, y) == qRgb(0x80, 0x80, 0x80), box.contains(x, y))
                    << x << "," << y;
        EXPECT_TRUE(line->testAttribute(Qt::WA_TransparentForMouseEvents));
    }
}

}  // namespace
}  // namespace wavelon
