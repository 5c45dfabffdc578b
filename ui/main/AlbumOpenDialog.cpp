#include "ui/main/AlbumOpenDialog.h"

#include <QFileDialog>

namespace wavelon {

QStringList dialogFilters(const QString& fileTypes)
{
    const QStringList parts = fileTypes.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        const QString text = parts[i];
        const QString globs = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts).join(QLatin1Char(' '));
        // Qt reads the globs from the last brackets of the text, so those must be the pattern
        const QString bracketed = QLatin1Char('(') + globs + QLatin1Char(')');
        filters << (text.endsWith(bracketed) ? text : text + QLatin1Char(' ') + bracketed);
    }
    return filters;
}

QString askAlbumToOpen(QWidget* parent)
{
    QFileDialog dialog(parent, QStringLiteral("Wavelon 연주리스트 열기"));
    dialog.setObjectName(QStringLiteral("Dlg"));
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::AnyFile);
    // Qt's own dialog on every desktop: the same look, and patterns that ignore case
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters(dialogFilters(QStringLiteral("Wavelon 전용파일(*.WVL)|*.WVL|모든 파일(*.*)|*.*")));
    dialog.selectFile(QString());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace wavelon
