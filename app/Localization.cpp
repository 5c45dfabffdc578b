#include "app/Localization.h"

#include "platform/controls/FormFont.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace wavelon {

void applyKoreanLook(QApplication& app) {
    auto* translator = new QTranslator(&app);
    // without the translations installed Qt's texts stay in English; nothing else breaks
    if (translator->load(QStringLiteral("qtbase_ko"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(translator);
    else
        delete translator;

    const qreal size = QApplication::font().pointSizeF();
    QApplication::setFont(formFont(gulimFamily, size > 0 ? size : 9));
}

}  // namespace wavelon
