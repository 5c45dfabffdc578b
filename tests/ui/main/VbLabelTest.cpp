#include "platform/controls/FormColor.h"
#include "platform/controls/FormFont.h"
#include "ui/main/FrmRealControls.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

namespace wavelon::testing {
namespace {

template <class Label>
void dress(Label& label) {
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setFont(formFont(gulimFamily, 9, true));
    QPalette palette = label.palette();
    palette.setColor(QPalette::WindowText, formColor(0x00FFFFFF));
    palette.setColor(QPalette::Window, formColor(0x00800080));
    label.setPalette(palette);
    label.setAutoFillBackground(true);
    label.resize(121, 12);
}

template <class Label>
QImage drawn(const QString& text) {
    Label label;
    dress(label);
    label.setText(text);
    return label.grab().toImage();
}

// The scrolling title is laid out only as far as it shows, and draws the very pixels a
// plain label draws; a text whose tail could move the head (a right-to-left script, a
// face of another height) is laid out whole.
TEST(VbLabel, LongText_DrawsTheHeadOnlyWhereThatChangesNoPixel) {
    const QString title = QStringLiteral(
        "곡 명 - 3. 봄날은 간다 Spring Days (작가: 정보가 없습니다..) "
        "[저작권: 정보가 없습니다..] -- ");
    struct Case {
        QString text;
        bool headOnly;
    };
    const Case cases[] = {
        {title, true},
        {title.mid(7) + title.left(7), true},
        {QStringLiteral("일시정지..!!"), false},
        {QStringLiteral("03:07"), false},
        {QStringLiteral("128.0Kbps/스테레오"), false},
        {QStringLiteral("Tom & Jerry"), false},
        {title + QStringLiteral("שלום"), false},
        {title + QStringLiteral("ひらがな"), false},
        {title + QStringLiteral("e\u0301"), false},
        {title + QStringLiteral("\u2603"), false},  // a sign the face lacks: another face
    };
    for (const Case& k : cases) {
        VbLabel label;
        label.setFont(formFont(gulimFamily, 9, true));
        label.resize(121, 12);
        label.setText(k.text);
        EXPECT_EQ(label.paintedLength() < k.text.size(), k.headOnly) << k.text.toStdString();
        EXPECT_EQ(drawn<VbLabel>(k.text), drawn<QLabel>(k.text)) << k.text.toStdString();
    }
}

// The scrolling title rotates one character a step; one label shown every rotation in
// turn draws each as a plain label given that rotation alone does, whether it draws from
// the glyphs it shaped once (a Korean and Latin line) or shapes each rotation (pairs a
// face may kern or join).
TEST(VbLabel, RotatedText_DrawsEveryRotationAsAPlainLabel) {
    struct Case {
        QString line;
        bool fromGlyphs;
    };
    const Case cases[] = {
        {QStringLiteral("곡 명 - 봄날은 간다 Spring Days  [만든이:정보가 없습니다..]  "
                        "[저작권:정보가 없습니다..]       "),
         true},
        {QStringLiteral("곡 명 - AVAWAY To Ta fi ffl office Yo  [만든이:Wavy]  [저작권:x]       "),
         false},
    };
    for (const Case& k : cases) {
        VbLabel label;
        dress(label);
        QString line = k.line;
        for (qsizetype step = 0; step < line.size(); ++step) {
            line = line.mid(1) + line.left(1);
            label.setCaption(line);
            EXPECT_EQ(label.grab().toImage(), drawn<QLabel>(line)) << line.toStdString();
            if (step == 0) {
                EXPECT_EQ(label.drawsFromGlyphs(), k.fromGlyphs) << line.toStdString();
            }
        }
    }
}

// A window that shows an image, as the main window shows its skin.
class ImageWindow : public QWidget {
public:
    explicit ImageWindow(const QImage& image) : image_(image) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        resize(image.size());
    }
    const QImage& image() const { return image_; }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter(this).drawImage(event->rect(), image_, event->rect());
    }

private:
    QImage image_;
};

// A label that paints the window's image beneath it itself shows what a transparent
// label over that window shows, for a short caption and a scrolling one.
TEST(VbLabel, Backdrop_ShowsTheWindowBeneathAsATransparentLabel) {
    QImage skin(120, 40, QImage::Format_RGB32);
    for (int y = 0; y < skin.height(); ++y)
        for (int x = 0; x < skin.width(); ++x) skin.setPixel(x, y, qRgb(x * 2, y * 6, 90));
    for (const QString& text :
         {QStringLiteral("일시정지..!!"),
          QStringLiteral("곡 명 - 봄날은 간다 Spring Days  [만든이:정보가 없습니다..]       ")}) {
        QImage shown[2];
        for (int withBackdrop = 0; withBackdrop < 2; ++withBackdrop) {
            ImageWindow window(skin);
            auto* label = new VbLabel(&window);
            label->setFont(formFont(gulimFamily, 9, true));
            label->setGeometry(7, 13, 90, 12);
            if (withBackdrop == 1) label->setBackdrop(&window.image());
            label->setCaption(text);
            shown[withBackdrop] = window.grab().toImage();
        }
        EXPECT_EQ(shown[1], shown[0]) << text.toStdString();
    }
}

}  // namespace
}  // namespace wavelon::testing
