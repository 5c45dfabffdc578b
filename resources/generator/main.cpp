// Draws every picture of resources/Art.h and writes them as PNG files under
// <output>/art, the program icons also under <output>/icons (where the install step
// looks for them), and <output>/art.qrc, which compiles them in under their paths.
//
//   wavelon_artgen <output directory>

#include "resources/generator/Pictures.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QString>

#include <cstdio>

namespace {

using wavelon::artgen::Picture;

// Every resource path must start with this; the prefix "/art" in the qrc plus each file's alias
// gives the same path back, ":" being Qt's mark for compiled-in resources.
const QString artPrefix = QStringLiteral(":/art/");
const QString iconFolder = QStringLiteral("icon/");

// The result is always false, so a caller can report and leave with one return statement.
bool fail(const QString& message) {
    std::fprintf(stderr, "wavelon_artgen: %s\n", qPrintable(message));
    return false;
}

// QImage::save does not create missing folders, so the path's folder is made first.
bool savePng(const QImage& image, const QString& path) {
    if (!QDir().mkpath(QFileInfo(path).path())) return fail("cannot create the folder of " + path);
    if (!image.save(path, "PNG")) return fail("cannot write " + path);
    return true;
}

// Gathers the pictures of all parts, then checks and writes them one by one. The first failure
// ends the run; PNG files written before it stay on disk, but art.qrc is not touched.
bool writeAll(const QString& output) {
    std::vector<Picture> pictures;
    for (auto part : {wavelon::artgen::skinPictures, wavelon::artgen::mainWindowPictures,
                      wavelon::artgen::listWindowPictures, wavelon::artgen::toolWindowPictures,
                      wavelon::artgen::iconPictures})
        for (Picture& picture : part()) pictures.push_back(std::move(picture));

    QString qrc = QStringLiteral("<RCC>\n  <qresource prefix=\"/art\">\n");
    QSet<QString> seen;
    for (const Picture& picture : pictures) {
        const QString path = QString::fromLatin1(picture.resourcePath);
        if (!path.startsWith(artPrefix)) return fail("not an art path: " + path);
        // For example ":/art/icon/a.png" becomes "icon/a.png", saved as art/icon/a.png and, being
        // in the icon folder, also as icons/a.png.
        const QString relative = path.mid(artPrefix.size());
        // A repeated path would silently overwrite the earlier picture and list its alias twice.
        if (seen.contains(relative)) return fail("drawn twice: " + path);
        seen.insert(relative);
        if (picture.image.isNull()) return fail("nothing drawn for " + path);
        if (!savePng(picture.image, output + "/art/" + relative)) return false;
        if (relative.startsWith(iconFolder) &&
            !savePng(picture.image, output + "/icons/" + relative.mid(iconFolder.size())))
            return false;
        qrc += QStringLiteral("    <file alias=\"%1\">art/%1</file>\n").arg(relative);
    }
    qrc += QStringLiteral("  </qresource>\n</RCC>\n");

    // QSaveFile writes to a temporary file and replaces art.qrc only in commit(), so a failed
    // write leaves the previous list intact.
    QSaveFile file(output + "/art.qrc");
    if (!file.open(QIODevice::WriteOnly) || file.write(qrc.toUtf8()) < 0 || !file.commit())
        return fail("cannot write " + file.fileName());
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: wavelon_artgen <output directory>\n");
        return 2;
    }
    return writeAll(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}
