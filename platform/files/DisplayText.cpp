#include "platform/files/DisplayText.h"

#include <QStringDecoder>

#include <iconv.h>

#include <memory>
#include <optional>
#include <vector>

namespace wavelon {
namespace {

std::optional<QString> fromUtf8(QByteArrayView bytes) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder(bytes);
    if (decoder.hasError()) return std::nullopt;
    return text;
}

std::optional<QString> fromCp949(QByteArrayView bytes) {
    const iconv_t opened = ::iconv_open("UTF-8", "CP949");
    if (opened == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
    const std::unique_ptr<void, int (*)(iconv_t)> converter(opened, ::iconv_close);
    QByteArray input = bytes.toByteArray();
    // a CP949 character of one or two bytes becomes at most three bytes of UTF-8
    std::vector<char> output(static_cast<std::size_t>(bytes.size()) * 3 + 1);
    char* in = input.data();
    std::size_t inLeft = static_cast<std::size_t>(input.size());
    char* out = output.data();
    std::size_t outLeft = output.size();
    if (::iconv(opened, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) ||
        inLeft != 0)
        return std::nullopt;
    return QString::fromUtf8(output.data(), static_cast<qsizetype>(output.size() - outLeft));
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
    if (auto text = fromUtf8(bytes)) return *text;
    if (auto text = fromCp949(bytes)) return *text;
    QString shown;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= bytes.size(); ++i) {
        if (i < bytes.size() && !separatesWords(bytes[i])) continue;
        shown += fromWord(bytes.sliced(start, i - start));
        if (i < bytes.size()) shown += QLatin1Char(bytes[i]);
        start = i + 1;
    }
    return shown;
}

}  // namespace wavelon
