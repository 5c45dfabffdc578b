/*
 * Builds a menu of named commands whose captions show "&" as a plain character. A shared proxy
 * style doubles each "&" just before the base style measures or draws an item, and
 * announceLiteralCaptions does the matching work for screen readers. The constructor gives both to
 * the menu and its submenu, then fills them through addItem; item finds an action again by its
 * name.
 */
#include "ui/playlist/MnuMain.h"

#include "ui/playlist/LiteralMenuItems.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionMenuItem>

namespace wavelon {

namespace {

// The captions are the system's own texts, "&" included ("타이머 & 컴퓨터 종료"): draw
// them as they are instead of taking "&" for a mnemonic marker.
class LiteralCaptionStyle final : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && element == CE_MenuItem) {
            // Changes a copy, because the option is const and belongs to the caller. "A & B"
            // becomes "A && B", which the base style draws as "A & B".
            QStyleOptionMenuItem literal(*item);
            literal.text.replace(u'&', QStringLiteral("&&"));
            QProxyStyle::drawControl(element, &literal, painter, widget);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            item && type == CT_MenuItem) {
            // Measuring has to see the same text as drawing, or the two could disagree on the
            // width.
            QStyleOptionMenuItem literal(*item);
            literal.text.replace(u'&', QStringLiteral("&&"));
            return QProxyStyle::sizeFromContents(type, &literal, size, widget);
        }
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
};

// One for every menu, living as long as the application, so no menu outlives its style.
QStyle* literalCaptionStyle() {
    // The QPointer turns null when the application deletes the style, so a later call makes a new
    // one instead of returning a dangling pointer.
    static QPointer<LiteralCaptionStyle> style;
    if (!style) {
        style = new LiteralCaptionStyle();
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

}  // namespace

MnuMain::MnuMain(QWidget* parent) : QMenu(parent) {
    setObjectName(QStringLiteral("MnuMain"));
    QStyle* style = literalCaptionStyle();
    setStyle(style);
    announceLiteralCaptions(*this);
    addItem(*this, "mnuPlay", QStringLiteral("재생"));
    addItem(*this, "mnuNext", QStringLiteral("다음곡 재생"));
    addItem(*this, "mnuPre", QStringLiteral("이전곡 재생"));
    addItem(*this, "mnuMute", QStringLiteral("음소거"));
    addItem(*this, "mnuPause", QStringLiteral("일시 정지"));
    addSeparator();
    QMenu* mnuAlbum = addMenu(QStringLiteral("연주 리스트(앨범)"));
    mnuAlbum->setObjectName(QStringLiteral("mnuAlbum"));
    // A style set on a widget does not pass to its child widgets, so the submenu needs its own
    // call.
    mnuAlbum->setStyle(style);
    announceLiteralCaptions(*mnuAlbum);
    // The submenu and its action share one name; item asks for a QAction and so gets the action.
    mnuAlbum->menuAction()->setObjectName(QStringLiteral("mnuAlbum"));
    addItem(*mnuAlbum, "mnuAlbumO", QStringLiteral("앨범 열기"));
    addItem(*mnuAlbum, "mnuAlbumS", QStringLiteral("앨범으로 저장하기"));
    addSeparator();
    addItem(*this, "mnuAD", QStringLiteral("리스트 모두 지우기"));
    addItem(*this, "mnuSD", QStringLiteral("선택곡 지우기"));
    addItem(*this, "mnuDir", QStringLiteral("디렉토리 추가"));
    addSeparator();
    addItem(*this, "mnuexit", QStringLiteral("타이머 & 컴퓨터 종료"));
    addItem(*this, "mnuVolume", QStringLiteral("윈도우 볼륨창 열기"));
    addItem(*this, "mnuInfo", QStringLiteral("프로그램 정보"));
}

QAction* MnuMain::addItem(QMenu& menu, const char* name, const QString& caption) {
    QAction* action = menu.addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    return action;
}

QAction* MnuMain::item(const char* name) const {
    // The search is recursive, so submenu items such as mnuAlbumO are found from here as well.
    return findChild<QAction*>(QString::fromLatin1(name));
}

}  // namespace wavelon
