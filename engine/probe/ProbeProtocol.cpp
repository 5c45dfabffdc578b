/*
 * Turns requests and answers into single text lines and back, for both ends of the talk with the
 * probe program. Answer texts are cut, escaped and joined with tabs; the reader splits at raw tabs
 * first and unescapes each field afterwards, which works because an escaped field holds no raw
 * tab. A malformed line gives no value at all rather than a partial one. Nothing is kept between
 * calls.
 */
#include "engine/probe/ProbeProtocol.h"

#include <charconv>
#include <vector>

namespace wavelon {
namespace {

// The backslash is escaped too, so the text reads back unambiguously: a real tab becomes a
// backslash and t, while a backslash followed by t becomes two backslashes and t.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\t':
                out += "\\t";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::optional<std::string> unescaped(const std::string& field) {
    std::string out;
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        // A backslash with nothing after it refuses the whole field, as does an unknown letter
        // after one.
        if (++i == field.size()) return std::nullopt;
        switch (field[i]) {
            case '\\':
                out += '\\';
                break;
            case 't':
                out += '\t';
                break;
            case 'n':
                out += '\n';
                break;
            case 'r':
                out += '\r';
                break;
            default:
                return std::nullopt;
        }
    }
    return out;
}

// cut at a UTF-8 character boundary
std::string capped(const std::string& text) {
    if (text.size() <= kMaxTextBytes) return text;
    // The text is longer than this, so text[end] exists. If a three-byte character starts at 4095,
    // byte 4096 is a continuation byte, end steps back to 4095 and the whole character is dropped.
    std::size_t end = kMaxTextBytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// Empty fields are kept, so n tabs give n + 1 fields and an untitled file still has its title
// field.
std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t start = 0;
    for (std::size_t tab; (tab = line.find('\t', start)) != std::string::npos; start = tab + 1)
        fields.push_back(line.substr(start, tab - start));
    fields.push_back(line.substr(start));
    return fields;
}

// The whole field must be a number from 0 to 2147483647: an empty field, "12a", "-1" and
// "2147483648" are all refused.
std::optional<int32_t> numberOf(const std::string& field) {
    int32_t value = 0;
    const auto [end, error] = std::from_chars(field.data(), field.data() + field.size(), value);
    if (error != std::errc() || end != field.data() + field.size() || value < 0)
        return std::nullopt;
    return value;
}

// Both wordOf and causeOf read this table, so one entry serves writing and reading.
constexpr struct {
    PlaybackFailure cause;
    const char* word;
} kCauses[] = {
    {PlaybackFailure::Missing, "missing"},
    {PlaybackFailure::NotMedia, "not-media"},
    {PlaybackFailure::Damaged, "damaged"},
    {PlaybackFailure::NoDecoder, "no-decoder"},
};

// the others are no probe's: its output is a fake sink, its files local
std::string wordOf(PlaybackFailure cause) {
    for (const auto& known : kCauses) {
        if (known.cause == cause) return known.word;
    }
    return "not-media";
}

PlaybackFailure causeOf(const std::string& word) {
    for (const auto& known : kCauses) {
        if (word == known.word) return known.cause;
    }
    return PlaybackFailure::NotMedia;
}

}  // namespace

std::string requestLine(const std::string& path) { return escaped(path) + '\n'; }

std::optional<std::string> parseRequest(const std::string& line) {
    // requestLine escapes tabs, so a raw one cannot come from it.
    if (line.empty() || line.find('\t') != std::string::npos) return std::nullopt;
    return unescaped(line);
}

// Texts are cut before they are escaped, so no escape pair is split. Escaping at most doubles
// them: four texts of 4096 bytes take up to 32768, which with the numbers stays below
// kMaxAnswerBytes, 65536.
std::string answerLine(const ProbeAnswer& answer) {
    if (!answer.facts) {
        return "failed\t" + escaped(capped(answer.failure)) + '\t' + wordOf(answer.cause) + '\t' +
               escaped(capped(answer.missingDecoder)) + '\n';
    }
    const ProbeFacts& facts = *answer.facts;
    return "ok\t" + escaped(capped(facts.type)) + '\t' + std::to_string(facts.lengthMs) + '\t' +
           std::to_string(facts.bitRate) + '\t' + std::to_string(facts.channels) + '\t' +
           escaped(capped(facts.title)) + '\t' + escaped(capped(facts.author)) + '\t' +
           escaped(capped(facts.rights)) + '\n';
}

std::optional<ProbeAnswer> parseAnswer(const std::string& line) {
    const std::vector<std::string> fields = fieldsOf(line);
    if (fields.size() >= 2 && fields[0] == "failed") {
        auto reason = unescaped(fields[1]);
        // An absent decoder field reads as empty, but one that is present with a broken escape
        // refuses the whole answer.
        auto decoder = fields.size() > 3 ? unescaped(fields[3]) : std::string();
        if (!reason || !decoder) return std::nullopt;
        return ProbeAnswer{std::nullopt, std::move(*reason),
                           fields.size() > 2 ? causeOf(fields[2]) : PlaybackFailure::NotMedia,
                           std::move(*decoder)};
    }
    // Unlike a failure, facts need exactly eight fields: the word, four texts and three numbers. A
    // ninth makes the line unreadable.
    if (fields.size() != 8 || fields[0] != "ok") return std::nullopt;
    const auto type = unescaped(fields[1]);
    const auto length = numberOf(fields[2]);
    const auto bitRate = numberOf(fields[3]);
    const auto channels = numberOf(fields[4]);
    const auto title = unescaped(fields[5]);
    const auto author = unescaped(fields[6]);
    const auto rights = unescaped(fields[7]);
    if (!type || !length || !bitRate || !channels || !title || !author || !rights)
        return std::nullopt;
    // The line has the numbers right after the type, while ProbeFacts declares them last, so the
    // order changes here.
    return ProbeAnswer{ProbeFacts{*type, *title, *author, *rights, *length, *bitRate, *channels},
                       {}};
}

}  // namespace wavelon
