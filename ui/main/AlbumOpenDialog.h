#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace wavelon {

// "text|pattern|text|pattern" as Qt name filters: each pair becomes "text (pattern)",
// the patterns split at ";" into blank-separated globs; a text that already ends with
// its pattern in brackets is taken as it is.
QStringList dialogFilters(const QString& fileTypes);

// The album open dialog of the main window and the command menu: modal, titled
// "Wavelon 연주리스트 열기", its file name empty; album files first. Returns the chosen
// path, or "" on cancel.
QString askAlbumToOpen(QWidget* parent);

}  // namespace wavelon
