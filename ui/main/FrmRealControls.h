#pragma once

#include "skin/HoverFrame.h"
#include "ui/main/RotatingGlyphs.h"

#include <QImage>
#include <QLabel>
#include <QRawFont>

#include <array>
#include <optional>

class QPushButton;
class QWidget;

namespace wavelon {

class ImageControl;
class LineControl;
class ProgressPicture;
class VolumeControl;
class VolumeSlider;

// A label of the window designs: it takes its own mouse events (they never reach the
// window beneath) and raises Click on a left release over it. A text far longer than
// the label (the scrolling title) is laid out only as far as it shows.
class VbLabel : public QLabel {
    Q_OBJECT
public:
    explicit VbLabel(QWidget* parent = nullptr);
    // Sets the caption; a label that sizes to its text grows or shrinks to it.
    void setCaption(const QString& text);
    void setAutoSize(bool autoSize) { autoSize_ = autoSize; }
    // A label without a back colour shows the window's image beneath it: given that image
    // (which lives as long as the label), it paints those pixels itself, so a new caption
    // repaints the label alone and not the window behind it. The label is then opaque and
    // a repaint of the window leaves it out: whoever changes the image updates the label.
    void setBackdrop(const QImage* windowImage);

    // How many characters of the text paint draws: all, or a head that reaches well past
    // the right edge where cutting the rest changes no pixel.
    qsizetype paintedLength() const;
    // Whether paint draws the text from the glyphs shaped for an earlier rotation of it.
    bool drawsFromGlyphs() const;

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    bool drawsItsOwnText() const;

    bool autoSize_ = false;
    const QImage* backdrop_ = nullptr;
    // the font's own face, when every script a head may be cut from draws with it
    mutable std::optional<QRawFont> face_;
    mutable bool faceLooked_ = false;
    mutable RotatingGlyphs rotation_;
};

// Every control of the main window, created at its place in the window's stacking
// order (later ones lie above earlier ones).
struct FrmRealControls {
    ImageControl* Image4;
    ImageControl* ImgB;
    ImageControl* ImgS;
    ImageControl* ImgPlay;
    ImageControl* ImgPause;
    ImageControl* ImgN;
    ImageControl* ImgAOpen;
    ImageControl* ImgList2;
    ImageControl* ImgList;
    ImageControl* ImgRandom;
    ImageControl* ImgRepeat;
    ImageControl* ImgIntro;
    ImageControl* ImgMute;
    ImageControl* ImgMove;
    ImageControl* ImgMin;
    ImageControl* ImgExit;
    HoverLines lines;
    VbLabel* LblIndex;
    VbLabel* LblReal;
    VbLabel* LblNTime;
    VbLabel* LblPTime;
    VbLabel* lblptime2;
    VbLabel* LblCurrenti;
    ProgressPicture* Picstatus;
    VolumeSlider* RP;
    // Command1(0..3), by index
    std::array<QPushButton*, 4> Command1;

    // The images that show a border while pressed.
    std::array<ImageControl*, 10> pressImages() const;
    // The images that raise the hover frame.
    std::array<ImageControl*, 8> hoverImages() const;
    // The labels without a back colour, which paint the skin beneath their text.
    std::array<VbLabel*, 4> transparentLabels() const;
};

FrmRealControls buildFrmRealControls(QWidget& window, VolumeControl& volume);

}  // namespace wavelon
