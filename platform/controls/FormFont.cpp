#include "platform/controls/FormFont.h"

#include <QStringList>

namespace wavelon {

void installFontFallbacks() {
    static const bool installed = [] {
        QFont::insertSubstitutions(gulimFamily,
                                   {QStringLiteral("NanumGothic"), QStringLiteral("UnDotum"),
                                    QStringLiteral("Noto Sans CJK KR")});
        QFont::insertSubstitutions(timesNewRomanFamily, {QStringLiteral("Liberation Serif")});
        return true;
    }();
    (void)installed;
}

QFont formFont(const QString& family, qreal pointSize, bool bold) {
    installFontFallbacks();
    QFont font(family);
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    return font;
}

}  // namespace wavelon
