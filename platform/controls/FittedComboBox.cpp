#include "platform/controls/FittedComboBox.h"

#include "platform/controls/TextFit.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>

#include <algorithm>

namespace wavelon {

void FittedComboBox::paintEvent(QPaintEvent*) {
    // as QComboBox paints itself, with the fitted font and the elided text
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    const QFont fitted =
        fitText(font(), option.currentText, {QWIDGETSIZE_MAX, field.height()}).font;
    painter.setFont(fitted);
    // the style draws the text a pixel in from each side of the field
    option.currentText =
        QFontMetrics(fitted).elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

FittedComboBox::FittedComboBox(QWidget* parent) : QComboBox(parent) {
    // the style's menu look cuts a long item in its middle; the list's own look cuts its
    // end, as the field does
    setItemDelegate(new QStyledItemDelegate(this));
    view()->setTextElideMode(Qt::ElideRight);
}

void FittedComboBox::showPopup() {
    // the list is as wide as its widest item; keep it to the window's columns instead
    QWidget* popup = view()->window();
    const bool ownWindow = popup != window();
    if (ownWindow) popup->setMaximumWidth(std::max(width(), window()->width()));
    QComboBox::showPopup();
    if (!ownWindow) return;
    const QRect columns(window()->mapToGlobal(QPoint(0, 0)), window()->size());
    const int left = std::clamp(popup->x(), columns.left(),
                                std::max(columns.left(), columns.right() + 1 - popup->width()));
    if (left != popup->x()) popup->move(left, popup->y());
}

}  // namespace wavelon
