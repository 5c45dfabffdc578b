/*
 * Builds a fixed-size window with three tabs for the maker, the program and a set of links, filled
 * from the constant tables in InfoTexts.h and InfoLinks.h. buildControls creates the controls,
 * then Form_Load puts the long texts into the boxes. Link highlighting needs two signals: a move
 * over a label lights that link, and a move over the frame's bare surface resets them all. A click
 * passes the table's target to the shell. The window deletes itself on closing.
 */
#include "ui/info/frmaddinfo.h"

#include "platform/controls/FormColor.h"
#include "platform/controls/TextFit.h"
#include "platform/controls/Twips.h"
#include "platform/system/MoShell.h"
#include "resources/Art.h"
#include "resources/ArtImage.h"
#include "ui/AppContext.h"
#include "ui/info/InfoLinks.h"
#include "ui/info/InfoTexts.h"
#include "ui/info/LinkLabel.h"

#include <QCursor>
#include <QGroupBox>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>

namespace wavelon {

namespace {

constexpr std::uint32_t kHoverColor = 0x00FF00FF;
constexpr std::uint32_t kResetColor = 0x00800000;

// A template because the line tables are arrays of different lengths, 11 and 10. An empty entry
// stays as a blank line: "a", "", "b" gives "a\n\nb".
template <class Lines>
QString joined(const Lines& lines) {
    QStringList text;
    for (const char* line : lines) text << QString::fromUtf8(line);
    return text.join(u'\n');
}

// An empty optional leaves that part of the palette as it is. Each colour goes to two roles, since
// labels and frames draw with WindowText and Window, and text boxes with Text and Base.
void setColors(QWidget* widget, std::optional<std::uint32_t> text,
               std::optional<std::uint32_t> back) {
    QPalette palette = widget->palette();
    if (text) {
        palette.setColor(QPalette::WindowText, formColor(*text));
        palette.setColor(QPalette::Text, formColor(*text));
    }
    if (back) {
        palette.setColor(QPalette::Window, formColor(*back));
        palette.setColor(QPalette::Base, formColor(*back));
    }
    widget->setPalette(palette);
}

// Passes no background, so a link keeps the one it was built with through every highlight and
// reset.
void setLinkLook(QLabel* label, std::uint32_t color, bool underline) {
    setColors(label, color, std::nullopt);
    QFont font = label->font();
    font.setUnderline(underline);
    label->setFont(font);
}

QCursor linkCursor() {
    const QPixmap picture = QPixmap::fromImage(art::image(art::frmaddinfo::LinkCursor));
    // Without the picture the links still get the usual pointing hand.
    if (picture.isNull()) return QCursor(Qt::PointingHandCursor);
    return QCursor(picture, art::frmaddinfo::LinkCursorHotX, art::frmaddinfo::LinkCursorHotY);
}

// One geometry serves both boxes because their frames are the same size: the box ends at 4335 by
// 2535 inside a frame of 4455 by 2655.
QPlainTextEdit* textBox(QWidget* parent, const char* name) {
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(twipsRect(120, 240, 4215, 2295));
    box->setReadOnly(true);
    return box;
}

}  // namespace

frmaddinfo::frmaddinfo(AppContext& ctx)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                           Qt::MSWindowsFixedSizeDialogHint),
      ctx_(ctx) {
    setObjectName(QStringLiteral("frmaddinfo"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QString::fromUtf8(info_texts::kCaption));
    setFixedSize(twipsToPixels(4935), twipsToPixels(3375));
    // Must come before Form_Load, which writes into the text boxes created here.
    buildControls();
    Form_Load();
}

void frmaddinfo::buildControls() {
    using namespace info_texts;
    AddInfo = new QTabWidget(this);
    AddInfo->setObjectName(QStringLiteral("AddInfo"));
    AddInfo->setGeometry(twipsRect(120, 50, 4695, 3255));
    // The pages are created without a parent; addTab hands them to the tab control, which then
    // owns them.
    auto* authorPage = new QWidget;
    auto* programPage = new QWidget;
    auto* linksPage = new QWidget;
    AddInfo->addTab(authorPage, QString::fromUtf8(kTabAuthor));
    AddInfo->addTab(programPage, QString::fromUtf8(kTabProgram));
    AddInfo->addTab(linksPage, QString::fromUtf8(kTabLinks));
    // a screen reader meets each page by its tab's caption
    for (int i = 0; i < AddInfo->count(); ++i)
        AddInfo->widget(i)->setAccessibleName(AddInfo->tabText(i));

    // the designs place the frames in the tab control, strip included; the pages
    // begin below the strip
    const int stripTwips = int(pixelsToTwips(AddInfo->tabBar()->sizeHint().height()));
    const auto frameRect = [stripTwips](int left, int top, int width, int height) {
        return twipsRect(left, std::max(0, top - stripTwips), width, height);
    };

    FraAuthor = new QGroupBox(QString::fromUtf8(kFraAuthor), authorPage);
    FraAuthor->setObjectName(QStringLiteral("FraAuthor"));
    FraAuthor->setGeometry(frameRect(120, 480, 4455, 2655));
    // A child widget does not fill itself with its palette's Window colour unless this is set, so
    // the colour given next would not show.
    FraAuthor->setAutoFillBackground(true);
    setColors(FraAuthor, std::nullopt, 0x8000000A);
    LblAuthor = textBox(FraAuthor, "LblAuthor");
    setColors(LblAuthor, 0x00000000, 0x80000001);

    FraPrg = new QGroupBox(QString::fromUtf8(kFraPrg), programPage);
    FraPrg->setObjectName(QStringLiteral("FraPrg"));
    FraPrg->setGeometry(frameRect(120, 480, 4455, 2655));
    LblWVinfo = textBox(FraPrg, "LblWVinfo");
    setColors(LblWVinfo, std::nullopt, 0x80000001);

    Frame1 = new TrackingFrame(QString::fromUtf8(kFrame1), linksPage);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(frameRect(240, 480, 4215, 2535));
    connect(Frame1, &TrackingFrame::mouseMoved, this, &frmaddinfo::Frame1_MouseMove);

    const QCursor cursor = linkCursor();
    constexpr int kTops[] = {360, 720, 1080, 1440, 1800};
    constexpr int kHeights[] = {180, 180, 180, 180, 240};
    // One index ties together the label, its kInfoLinks entry, its top and its height, so all four
    // must keep the same order and length. The last height, 240, belongs to Label4, whose caption
    // ends in a line break.
    for (std::size_t i = 0; i < links.size(); ++i) {
        auto* label = new LinkLabel(QString::fromUtf8(kInfoLinks[i].caption), Frame1);
        label->setObjectName(QString::fromLatin1(kInfoLinks[i].label));
        label->setGeometry(twipsRect(120, kTops[i], 4215 - 120, kHeights[i]));
        label->setCursor(cursor);
        // The index is captured by value, since the loop variable is gone when the signal arrives.
        connect(label, &LinkLabel::mouseMoved, this, [this, i] { Link_MouseMove(i); });
        connect(label, &LinkLabel::clicked, this, [this, i] { Link_Click(i); });
        links[i] = label;
    }
    // Label6 alone has design colours; Label1 alone is opaque
    setColors(links[0], 0x80000006, 0x80000007);
    links[1]->setAutoFillBackground(true);

    Label5 = new QLabel(QString::fromUtf8(kLabel5), Frame1);
    Label5->setObjectName(QStringLiteral("Label5"));
    Label5->setGeometry(twipsRect(1920, 2280, 2160, 180));

    // once every neighbour is placed: the addresses are this program's own, so a link's
    // width follows its caption; its text fits with the underline it shows on hover
    for (LinkLabel* label : links) {
        // Fitting comes first so that sizeHint measures the text as fitted. Only the width
        // changes; it also limits the clickable area, and what lies beside the link counts as bare
        // frame, where a move resets the highlight.
        fitLabelText(*label, true);
        label->resize(label->sizeHint().width(), label->height());
    }
    fitLabelText(*Label5);

    // The window opens on the third tab, the links.
    AddInfo->setCurrentIndex(2);
}

void frmaddinfo::Form_Load() {
    LblAuthor->setPlainText(joined(info_texts::kAuthorLines));
    LblWVinfo->setPlainText(joined(info_texts::kProgramLines));
}

// Lights this link and leaves the others alone; the reset comes as the pointer crosses the bare
// frame between them. The first link ends at 540 twips and the second begins at 720.
void frmaddinfo::Link_MouseMove(std::size_t index) { setLinkLook(links[index], kHoverColor, true); }

// Resets every link, whichever was lit. The colour given to Label6 in buildControls lasts only
// until the first such move; from then on it shares the reset colour.
void frmaddinfo::Frame1_MouseMove() {
    for (LinkLabel* label : links) setLinkLook(label, kResetColor, false);
}

// Opens the table's target, not the label's text, because a caption may lack the final "/" or end
// in a line break.
void frmaddinfo::Link_Click(std::size_t index) {
    ctx_.services().shell.ShellOpen(this, QString::fromUtf8(kInfoLinks[index].target));
}

}  // namespace wavelon
