#include "platform/controls/FittedComboBox.h"

#include "platform/controls/TextFit.h"

#include <QFontMetrics>
#include <QStyleOptionComboBox>
#include <QStylePainter>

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

}  // namespace wavelon
