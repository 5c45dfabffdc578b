// The controls of the shutdown window as its design places them (twips).
#include "ui/shutdown/Down.h"

#include "platform/controls/Accessibility.h"
#include "platform/controls/FormColor.h"
#include "platform/controls/ImageControl.h"
#include "platform/controls/TextFit.h"
#include "platform/controls/Twips.h"
#include "resources/Art.h"
#include "resources/ArtImage.h"
#include "ui/shutdown/ShutdownTexts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

namespace wavelon {

namespace {

constexpr std::uint32_t kBackColor = 0x00400040;
constexpr std::uint32_t kWhite = 0x00FFFFFF;

template <class W>
W* placed(W* widget, const char* name, int left, int top, int width, int height) {
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(twipsRect(left, top, width, height));
    return widget;
}

void paint(QWidget* widget, std::optional<std::uint32_t> text, std::optional<std::uint32_t> back) {
    QPalette palette = widget->palette();
    if (text) {
        for (QPalette::ColorRole role :
             {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
            palette.setColor(role, formColor(*text));
    }
    if (back) {
        for (QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
            palette.setColor(role, formColor(*back));
        widget->setAutoFillBackground(true);
    }
    widget->setPalette(palette);
}

ImageControl* picture(QWidget* parent, const char* name, const char* art, int left, int top,
                      int width, int height) {
    auto* image = placed(new ImageControl(parent), name, left, top, width, height);
    image->setPicture(art::image(art));
    image->setUnitScale(twipsPerPixel);
    return image;
}

QPushButton* option(QWidget* parent, const char* name, const char* text, int top) {
    auto* button =
        placed(new QPushButton(QString::fromUtf8(text), parent), name, 120, top, 3015, 375);
    button->setCheckable(true);
    button->setAutoExclusive(true);
    // a graphical option button stays pressed in while it is the selected one
    const QString face = formColor(0x00004000).name();
    button->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background-color: %1;"
                       " border: 1px outset %2; }"
                       " QPushButton:checked { border: 2px inset %3; background-color: %4; }")
            .arg(face, formColor(0x00008000).name(), formColor(0x00C0FFC0).name(),
                 formColor(0x00006000).name()));
    return button;
}

// The design gives the spins no colours: they keep the system's face and dark arrows
// rather than the window's dark purple, which would hide the arrows.
void keepSystemColors(QWidget* widget) {
    const QPalette system = QGuiApplication::palette();
    QPalette palette = widget->palette();
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        for (int role = 0; role < QPalette::NColorRoles; ++role)
            palette.setColor(QPalette::ColorGroup(group), QPalette::ColorRole(role),
                             system.color(QPalette::ColorGroup(group), QPalette::ColorRole(role)));
    widget->setPalette(palette);
}

QScrollBar* spin(QWidget* parent, const char* name, int left) {
    auto* bar = placed(new QScrollBar(Qt::Vertical, parent), name, left, 2160, 255, 255);
    keepSystemColors(bar);
    // the arrows step 2 to 1 (up) or 3 (down); the handler sets it back to 2
    bar->setRange(1, 3);
    bar->setSingleStep(1);
    bar->setPageStep(1);
    // a tab stop of the design, stepped with the arrow keys as well
    bar->setFocusPolicy(Qt::StrongFocus);
    return bar;
}

QLineEdit* box(QWidget* parent, const char* name, int left) {
    auto* edit = placed(new QLineEdit(parent), name, left, 2160, 615, 270);
    paint(edit, std::nullopt, 0x00C0FFC0);
    return edit;
}

}  // namespace

void Down::buildControls() {
    using namespace shutdown_texts;
    // back to front: each widget made later lies above the ones before it
    ImgBatang = picture(this, "ImgBatang", art::down::ImgBatang, 0, 0, 3280, 2625);
    ImgBatang->setBorderStyle(1);
    ImgBatang->setEnabled(false);
    Image1 = picture(this, "Image1", art::down::Image1, 0, 0, 3300, 255);

    Label3 = placed(new QLabel(QString::fromUtf8(kLabel3), this), "Label3", 30, 45, 1860, 180);
    paint(Label3, 0x00C00000, std::nullopt);
    fitLabelText(*Label3);

    ImgExit = picture(this, "ImgExit", art::down::ImgExit, 3060, 30, 195, 180);
    // no tooltip, as designed; a screen reader still needs its name
    ImgExit->setAccessibleName(QStringLiteral("닫기"));

    OptDown = option(this, "OptDown", kOptDown, 360);
    OptReboot = option(this, "OptReboot", kOptReboot, 720);
    OptLog = option(this, "OptLog", kOptLog, 1080);

    CmdOK = placed(new QPushButton(QString::fromUtf8(kCmdOK), this), "CmdOK", 2400, 1680, 735, 855);
    CmdOK->setDefault(true);
    // a graphical button: its back colour flat, in raised edges that sink while pressed
    CmdOK->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: black; border: 2px solid;"
                       " border-color: white #404040 #404040 white; }"
                       " QPushButton:pressed { border-color: #404040 white white #404040; }")
            .arg(formColor(0x000040C0).name()));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(500);

    Frame1 =
        placed(new QGroupBox(QString::fromUtf8(kFrame1), this), "Frame1", 120, 1560, 2235, 975);
    paint(Frame1, kWhite, 0x00400000);
    // the caption sits on the etched top line, which runs above the check box
    const QString frameBack = formColor(0x00400000).name();
    Frame1->setStyleSheet(
        QStringLiteral("QGroupBox { background-color: %1; border: 2px groove #d4d0c8;"
                       " margin-top: 6px; }"
                       " QGroupBox::title { subcontrol-origin: margin; left: 6px; top: 0px;"
                       " padding: 0px 1px; color: white; background-color: %1; }")
            .arg(frameBack));

    ChkDown =
        placed(new QCheckBox(QString::fromUtf8(kChkDown), this), "ChkDown", 240, 1800, 1335, 255);
    ChkDown->setToolTip(QString::fromUtf8(kChkDownTip));
    paint(ChkDown, kWhite, 0x00400000);
    // the tick box itself keeps a light face, or it would vanish into the back colour
    QPalette tickBox = ChkDown->palette();
    tickBox.setColor(QPalette::Base, Qt::white);
    tickBox.setColor(QPalette::Text, Qt::black);
    ChkDown->setPalette(tickBox);

    // each spin lies over the right end of its box
    TxtH = box(this, "TxtH", 1080);
    VSH = spin(this, "VSH", 1440);
    TxtM = box(this, "TxtM", 1680);
    VSM = spin(this, "VSM", 2040);

    CboAM = placed(new QComboBox(this), "CboAM", 240, 2160, 735, 300);
    CboAM->setEditable(true);
    CboAM->addItems({QStringLiteral("AM"), QStringLiteral("PM")});
    paint(CboAM, std::nullopt, 0x00C0FFFF);
    // the time fields have no captions of their own; a screen reader needs their names
    TxtH->setAccessibleName(QStringLiteral("시"));
    VSH->setAccessibleName(QStringLiteral("시 조정"));
    TxtM->setAccessibleName(QStringLiteral("분"));
    VSM->setAccessibleName(QStringLiteral("분 조정"));
    nameComboBox(*CboAM, QStringLiteral("오전 오후"));

    QWidget* const tabOrder[] = {OptDown, OptReboot, OptLog, CmdOK, VSM,
                                 VSH,     CboAM,     TxtH,   TxtM,  ChkDown};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i) setTabOrder(tabOrder[i - 1], tabOrder[i]);
    Frame1->setFocusPolicy(Qt::NoFocus);

    paint(this, std::nullopt, kBackColor);
}

}  // namespace wavelon
