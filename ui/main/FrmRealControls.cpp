#include "ui/main/FrmRealControls.h"

#include "platform/controls/FormColor.h"
#include "platform/controls/FormFont.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/LineControl.h"
#include "platform/controls/TextFit.h"
#include "platform/controls/Twips.h"
#include "resources/Art.h"
#include "resources/ArtImage.h"
#include "ui/main/ProgressPicture.h"
#include "ui/main/VolumeSlider.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

#include <cmath>
#include <cstdint>

namespace wavelon {

VbLabel::VbLabel(QWidget* parent) : QLabel(parent) {
    setAttribute(Qt::WA_NoMousePropagation);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void VbLabel::setCaption(const QString& text) {
    if (text == this->text()) return;
    setText(text);
    // the height stays the one the font was fitted to; only the width follows
    if (autoSize_)
        resize(contentsMargins().left() +
                   int(std::ceil(QFontMetricsF(font()).horizontalAdvance(text))),
               height());
}

namespace {

// Characters whose advance does not hang on their neighbours or on the direction of the
// line: Latin, Hangul and the common ones, no marks, joiners or controls.
bool standsAlone(QChar ch) {
    if (ch.isSurrogate() || ch.isMark() || ch.category() == QChar::Other_Format ||
        ch.unicode() < 0x20)
        return false;
    if (ch.direction() != QChar::DirL && ch.direction() != QChar::DirEN &&
        ch.direction() != QChar::DirES && ch.direction() != QChar::DirET &&
        ch.direction() != QChar::DirCS && ch.direction() != QChar::DirWS &&
        ch.direction() != QChar::DirON)
        return false;
    const QChar::Script script = ch.script();
    return script == QChar::Script_Common || script == QChar::Script_Latin ||
           script == QChar::Script_Hangul;
}

}  // namespace

qsizetype VbLabel::paintedLength() const {
    const QString shown = text();
    // a head shorter than this is not worth the measuring
    constexpr qsizetype shortText = 24;
    if (shown.size() <= shortText || wordWrap() || frameWidth() != 0 || margin() != 0 ||
        indent() > 0 || alignment() != (Qt::AlignLeft | Qt::AlignTop) ||
        testAttribute(Qt::WA_StyleSheet) || layoutDirection() != Qt::LeftToRight)
        return shown.size();
    if (!faceLooked_) {
        faceLooked_ = true;
        // Latin and Hangul must come from the one face, so the line's height is its own
        const QRawFont any = QRawFont::fromFont(font());
        const QRawFont korean = QRawFont::fromFont(font(), QFontDatabase::Korean);
        if (any.isValid() &&
            any.familyName().compare(korean.familyName(), Qt::CaseInsensitive) == 0 &&
            any.styleName() == korean.styleName())
            face_ = any;
    }
    if (!face_) return shown.size();
    // past the edge by two of the widest characters: kerning and hinting move a glyph by far less
    const qreal reach = contentsRect().width() + 2 * QFontMetricsF(font()).maxWidth();
    rotation_.show(shown, font(), *face_, standsAlone);
    if (rotation_.usable()) return rotation_.headLength(reach);
    const QList<quint32> glyphs = face_->glyphIndexesForString(shown);
    const QList<QPointF> advances = face_->advancesForGlyphIndexes(glyphs);
    if (glyphs.size() != shown.size() || advances.size() != shown.size()) return shown.size();
    qreal x = 0;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (glyphs[i] == 0 || !standsAlone(shown[i])) return shown.size();
        x += advances[i].x();
        if (x > reach && i + 1 < shown.size()) {
            // the rest must neither turn the line's direction nor need another face
            for (qsizetype j = i + 1; j < shown.size(); ++j)
                if (glyphs[j] == 0 || !standsAlone(shown[j])) return shown.size();
            return i + 1;
        }
    }
    return shown.size();
}

bool VbLabel::drawsFromGlyphs() const {
    return paintedLength() < text().size() && rotation_.usable();
}

void VbLabel::setBackdrop(const QImage* windowImage) {
    backdrop_ = windowImage;
    setAttribute(Qt::WA_OpaquePaintEvent, windowImage != nullptr);
    update();
}

bool VbLabel::drawsItsOwnText() const {
    // QLabel draws such a text with the one call below, after a frame of no width; other
    // texts (a mnemonic, several lines, a margin or indent) are left to it
    const QString shown = text();
    return !wordWrap() && frameWidth() == 0 && margin() == 0 && indent() <= 0 &&
           textFormat() == Qt::PlainText && !testAttribute(Qt::WA_StyleSheet) &&
           !shown.contains(QLatin1Char('&')) && !shown.contains(QLatin1Char('\n'));
}

void VbLabel::paintEvent(QPaintEvent* event) {
    const QString shown = text();
    const qsizetype length = paintedLength();
    const bool ownText = length < shown.size() || drawsItsOwnText();
    {
        // one painter for the backdrop and the text
        QPainter painter(this);
        if (backdrop_ != nullptr)
            painter.drawImage(event->rect(), *backdrop_, event->rect().translated(pos()));
        if (length < shown.size() && rotation_.usable() && isEnabled()) {
            // the rotations of one scrolling line share its shaped glyphs
            painter.setPen(palette().color(foregroundRole()));
            rotation_.draw(painter, contentsRect().topLeft(), length);
            return;
        }
        if (ownText) {
            // what QLabel draws for a plain one-line text, with only the head of a long one
            const Qt::LayoutDirection direction =
                shown.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
            const int flags = int(QStyle::visualAlignment(direction, alignment())) |
                              (direction == Qt::LeftToRight ? Qt::TextForceLeftToRight
                                                            : Qt::TextForceRightToLeft);
            QStyleOption option;
            option.initFrom(this);
            style()->drawItemText(&painter, contentsRect(), flags, option.palette, isEnabled(),
                                  shown.left(length), foregroundRole());
            return;
        }
    }
    QLabel::paintEvent(event);
}

void VbLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        faceLooked_ = false;
        face_.reset();
        rotation_.clear();
    }
    QLabel::changeEvent(event);
}

void VbLabel::mousePressEvent(QMouseEvent* event) { event->accept(); }

void VbLabel::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

std::array<ImageControl*, 10> FrmRealControls::pressImages() const {
    return {ImgB, ImgS, ImgPlay, ImgPause, ImgN, ImgAOpen, ImgList2, ImgList, ImgMin, ImgExit};
}

std::array<ImageControl*, 8> FrmRealControls::hoverImages() const {
    return {ImgB, ImgS, ImgPlay, ImgPause, ImgN, ImgAOpen, ImgList2, ImgList};
}

std::array<VbLabel*, 4> FrmRealControls::transparentLabels() const {
    return {LblIndex, LblNTime, LblPTime, lblptime2};
}

namespace {

ImageControl* image(QWidget& window, const char* name, const char* art, QRect twips,
                    const char* toolTip = nullptr) {
    auto* control = new ImageControl(&window);
    control->setObjectName(QString::fromLatin1(name));
    control->setGeometry(twips);
    if (art != nullptr) control->setPicture(art::image(art));
    if (toolTip != nullptr) control->setToolTip(QString::fromUtf8(toolTip));
    return control;
}

LineControl* line(QWidget& window, const char* name) {
    auto* control = new LineControl(&window);
    control->setObjectName(QString::fromLatin1(name));
    control->hide();
    return control;
}

struct LabelLook {
    std::uint32_t textColor;
    std::int64_t backColor;  // -1: transparent
    qreal points;
    bool bold;
    bool autoSize;
};

VbLabel* label(QWidget& window, const char* name, QRect twips, const char* caption,
               const LabelLook& look) {
    auto* control = new VbLabel(&window);
    control->setObjectName(QString::fromLatin1(name));
    control->setFont(formFont(gulimFamily, look.points, look.bold));
    QPalette palette = control->palette();
    palette.setColor(QPalette::WindowText, formColor(look.textColor));
    if (look.backColor >= 0) {
        palette.setColor(QPalette::Window, formColor(static_cast<std::uint32_t>(look.backColor)));
        control->setAutoFillBackground(true);
    }
    control->setPalette(palette);
    control->setGeometry(twips);
    control->setText(QString::fromUtf8(caption));
    control->setAutoSize(look.autoSize);
    return control;
}

QPushButton* skinButton(QWidget& window, int index, QRect twips, const char* caption) {
    auto* button = new QPushButton(QString::fromLatin1(caption), &window);
    button->setObjectName(QStringLiteral("Command1"));
    button->setProperty("index", index);
    button->setGeometry(twips);
    // the window takes the keys: a focused button would move the focus on arrow keys
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

}  // namespace

FrmRealControls buildFrmRealControls(QWidget& window, VolumeControl& volume) {
    namespace a = art::frmreal;
    constexpr std::uint32_t white = 0x00FFFFFF;
    FrmRealControls c{};

    // the skin buttons come first, so they lead the window's control collection
    c.Command1[0] = skinButton(window, 0, twipsRect(75, 2040, 1065, 240), "Skin 1");
    c.Command1[1] = skinButton(window, 1, twipsRect(1230, 2040, 1065, 240), "Skin 2");
    c.Command1[2] = skinButton(window, 2, twipsRect(960, 3480, 1260, 375), "Disable");
    c.Command1[3] = skinButton(window, 3, twipsRect(2400, 2040, 1065, 240), "Skin 3");

    // the button row, bottom up: Image4 ... ImgN, with the hover lines between
    c.Image4 = image(window, "Image4", a::Image4, twipsRect(90, 1620, 3375, 390));
    c.Image4->setEnabled(false);
    c.ImgPlay = image(window, "ImgPlay", a::ImgPlay, twipsRect(840, 1680, 300, 300), "연주");
    c.ImgS = image(window, "ImgS", a::ImgS, twipsRect(480, 1680, 300, 300), "연주 정지");
    c.ImgPause =
        image(window, "ImgPause", a::ImgPause, twipsRect(1200, 1680, 300, 300), "일시 정지");
    c.ImgB = image(window, "ImgB", a::ImgB, twipsRect(120, 1680, 300, 300), "이전곡 연주");
    c.ImgAOpen =
        image(window, "ImgAOpen", a::ImgAOpen, twipsRect(2280, 1680, 345, 300), "앨범 열기");
    c.lines.Line1 = line(window, "Line1");
    c.lines.Line2 = line(window, "Line2");
    c.lines.Line4 = line(window, "Line4");
    c.ImgList2 =
        image(window, "ImgList2", a::ImgList2, twipsRect(2640, 1680, 450, 285), "연주리스트 열기");
    c.ImgList =
        image(window, "ImgList", a::ImgList, twipsRect(3120, 1680, 270, 300), "앨범 및 파일등록");
    c.lines.Line3 = line(window, "Line3");
    c.ImgN = image(window, "ImgN", a::ImgN, twipsRect(1560, 1680, 300, 300), "다음곡 연주");

    c.ImgRandom =
        image(window, "ImgRandom", a::ImgRandom, twipsRect(120, 720, 300, 225), "무순서 연주");
    c.ImgRepeat =
        image(window, "ImgRepeat", a::ImgRepeat, twipsRect(480, 720, 300, 225), "한곡 반복");
    // lies outside the window, as designed: sequential play has no visible toggle
    c.ImgIntro =
        image(window, "ImgIntro", a::ImgIntro, twipsRect(5880, 6120, 300, 225), "순차연주");
    c.ImgMute = image(window, "ImgMute", a::ImgMute, twipsRect(2100, 1050, 300, 225), "음소거");
    for (ImageControl* toggle : {c.ImgRandom, c.ImgRepeat, c.ImgIntro, c.ImgMute})
        toggle->setCheckable(true);

    // the drag strip lies behind the two title images
    c.ImgMove = image(window, "ImgMove", nullptr, twipsRect(0, 0, 3540, 180));
    c.ImgMin = image(window, "ImgMin", a::ImgMin, twipsRect(3120, 30, 195, 165));
    c.ImgExit = image(window, "ImgExit", a::ImgExit, twipsRect(3300, 30, 180, 165));
    // the two title images have no tooltip; a screen reader still needs their names
    c.ImgMin->setAccessibleName(QStringLiteral("최소화"));
    c.ImgExit->setAccessibleName(QStringLiteral("종료"));

    c.LblIndex = label(window, "LblIndex", twipsRect(120, 1080, 1815, 180), "연주 곡목",
                       {white, -1, 9, true, false});
    c.LblReal = label(window, "LblReal", twipsRect(120, 360, 1665, 180), "000.0Kbps/스테레오",
                      {white, 0x00800080, 9, false, true});
    c.LblNTime = label(window, "LblNTime", twipsRect(2640, 360, 840, 180), "오전 00:00",
                       {white, -1, 9, false, true});
    c.LblPTime = label(window, "LblPTime", twipsRect(2520, 660, 990, 360), "00:00",
                       {0x0000FFFF, -1, 18, true, true});
    c.lblptime2 = label(window, "lblptime2", twipsRect(1920, 750, 420, 180), "00:00",
                        {0x00C0FFC0, -1, 9, false, true});
    c.LblCurrenti = label(window, "LblCurrenti", twipsRect(960, 750, 270, 180), "0/0",
                          {white, 0x80000001, 9, false, true});
    c.LblCurrenti->setToolTip(QStringLiteral("현재 재생중인 노래번호"));

    c.Picstatus = new ProgressPicture(&window);
    c.Picstatus->setObjectName(QStringLiteral("Picstatus"));
    c.Picstatus->setGeometry(twipsRect(120, 1320, 3345, 210));

    c.RP = new VolumeSlider(volume, &window);
    c.RP->setObjectName(QStringLiteral("RP"));
    c.RP->setGeometry(twipsRect(2400, 1065, 1065, 225));
    c.RP->setToolTip(QStringLiteral("볼륨 조정"));
    c.RP->setAccessibleName(QStringLiteral("볼륨 조정"));
    c.RP->setAttribute(Qt::WA_NoMousePropagation);

    // a label grows to its text only into room no other control takes
    for (VbLabel* label :
         {c.LblIndex, c.LblReal, c.LblNTime, c.LblPTime, c.lblptime2, c.LblCurrenti})
        fitLabelText(*label);
    return c;
}

}  // namespace wavelon
