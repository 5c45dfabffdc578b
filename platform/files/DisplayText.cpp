/*
 * Decodes bytes by trying strict UTF-8, then CP949, and settles for replacement characters only in
 * the words that fit neither.
 */
#include "platform/files/DisplayText.h"

#include <QStringDecoder>

#include <optional>

#include "text/LegacyCodePage.h"

namespace wavelon {
namespace {

std::optional<QString> fromUtf8(QByteArrayView bytes) {
    // Stateless makes a sequence cut off at the end count as an error, instead of being held back
    // for a next call.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<QString> fromCp949(QByteArrayView bytes) {
    const auto text =
        cp949ToUtf8(std::string_view(bytes.data(), static_cast<std::size_t>(bytes.size())));
    if (!text) return std::nullopt;
    return QString::fromStdString(*text);
}

QString fromWord(QByteArrayView word) {
    if (auto text = fromUtf8(word)) return *text;
    if (auto text = fromCp949(word)) return *text;
    return QString::fromUtf8(word);
}

// Spaces, digits and punctuation below 'A' never belong to a CP949 double-byte
// character, so a mixed line can be cut there without splitting one.
bool separatesWords(char c) { return static_cast<unsigned char>(c) < 0x41; }

}  // namespace

QString displayText(QByteArrayView bytes) {
    // UTF-8 goes first because other encodings seldom pass its strict rules by chance, while UTF-8
    // bytes can also pass as CP949.
    if (auto text = fromUtf8(bytes)) return *text;
    if (auto text = fromCp949(bytes)) return *text;
    QString shown;
    qsizetype start = 0;
    // i runs one past the last byte so that the final word is added too. For "AB C", i = 2 adds
    // "AB" and the space, and i = 4 adds "C".
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !separatesWords(bytes[i])) continue;
        shown += fromWord(bytes.sliced(start, i - start));
        if (i < bytes.size()) shown += QLatin1Char(bytes[i]);
        start = i + 1;
    }
    return shown;
}

}  // namespace wavelon
