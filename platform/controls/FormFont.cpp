#include "platform/controls/FormFont.h"

#include <QStringList>

#include <algorithm>
#include <cmath>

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
    font.setPixelSize(designPixelSize(pointSize));
    // Qt leaves glyphs unhinted on a scaled screen and hints them fully otherwise, which
    // widens a text at 1 ×; one hinting for all keeps its extent in window units
    font.setHintingPreference(QFont::PreferVerticalHinting);
    font.setBold(bold);
    return font;
}

int designPixelSize(qreal pointSize) {
    constexpr qreal designDotsPerInch = 96;
    constexpr qreal pointsPerInch = 72;
    return std::max(1, int(std::lround(pointSize * designDotsPerInch / pointsPerInch)));
}

}  // namespace wavelon
