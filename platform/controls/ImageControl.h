#pragma once

#include <QColor>
#include <QImage>
#include <QWidget>

namespace wavelon {

// The image control of the window designs: a picture stretched to the control's
// rectangle (nearest neighbour), an optional one-pixel border inside that rectangle,
// and the mouse events with the designs' button codes and coordinates.
//
// Without a picture the control paints nothing but still takes the mouse (a drag
// strip). A disabled control takes no mouse input at all, so whatever lies beneath it
// receives the events.
//
// Screen readers see it as a button named by its accessible name or else its tooltip
// (platform/controls/Accessibility.h).
class ImageControl : public QWidget {
    Q_OBJECT

public:
    explicit ImageControl(QWidget* parent = nullptr);

    // A null image makes the control transparent.
    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // 0 none, 1 fixed single; other values are ignored.
    void setBorderStyle(int style);
    int borderStyle() const { return borderStyle_; }

    // A toggle: its border is its on state, and screen readers are told so.
    void setCheckable(bool checkable) { checkable_ = checkable; }
    bool isCheckable() const { return checkable_; }

    void setBorderColor(const QColor& color);
    QColor borderColor() const { return borderColor_; }

    // Units of the owning window per pixel: 1 where the window measures in pixels, 15
    // where it measures in twips. Values below 1 are taken as 1.
    void setUnitScale(int scale);
    int unitScale() const { return unitScale_; }

signals:
    // button: the button that changed (down, up) or the buttons held (move), as
    // 1 left + 2 right + 4 middle; shift: 1 Shift + 2 Ctrl + 4 Alt; x, y relative to
    // the control in the owning window's units.
    void mouseDown(int button, int shift, float x, float y);
    void mouseUp(int button, int shift, float x, float y);
    void mouseMove(int button, int shift, float x, float y);
    // Left button released over the control, after mouseUp.
    void click();
    // Second left press of a double click (after its mouseDown); no click follows
    // its release.
    void dblClick();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    float unitX(const QMouseEvent* event) const;
    float unitY(const QMouseEvent* event) const;

    QImage picture_;
    int borderStyle_ = 0;
    QColor borderColor_ = Qt::black;
    int unitScale_ = 1;
    bool checkable_ = false;
    bool clickAfterRelease_ = true;
};

}  // namespace wavelon
