// libFuzzer target for the reader of a stream server's answer. The input is the answer
// as the HTTP source hands it over: a status line of digits, then "name: value" header
// lines (a name given twice becomes a list of values, as the source makes it). The
// station's name is UTF-8, the content type plain; the host named for a URL holds no
// user name and no path.

#include <gst/gst.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gst/StreamAnswer.h"
#include "fuzz/FuzzCheck.h"
#include "text/Utf8.h"

using namespace wavelon;

namespace {

std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The header names a field may have. A name becomes a quark, which lives as long as the
// program: names of every kind would grow memory for good, so other names are mapped
// onto these.
constexpr std::string_view kNames[] = {
    "content-type", "Content-Type", "CONTENT-TYPE", "content-length", "Content-Length",
    "icy-name",     "Icy-Name",     "ICY-NAME",     "icy-br",         "location"};

std::string_view knownName(std::string_view name) {
    for (std::string_view known : kNames) {
        if (name == known) return known;
    }
    return kNames[std::hash<std::string_view>()(name) % std::size(kNames)];
}

GstStructure* answerStructure(const std::vector<std::string_view>& lines) {
    std::map<std::string, std::vector<std::string>> headers;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::size_t colon = lines[i].find(':');
        if (colon == std::string_view::npos || colon == 0) continue;
        headers[std::string(knownName(lines[i].substr(0, colon)))].emplace_back(
            lines[i].substr(colon + 1));
    }
    GstStructure* fields = gst_structure_new_empty("response-headers");
    for (const auto& [name, values] : headers) {
        GValue value = G_VALUE_INIT;
        if (values.size() == 1) {
            g_value_init(&value, G_TYPE_STRING);
            g_value_set_string(&value, values.front().c_str());
        } else {
            gst_value_array_init(&value, values.size());
            for (const std::string& text : values) {
                GValue item = G_VALUE_INIT;
                g_value_init(&item, G_TYPE_STRING);
                g_value_set_string(&item, text.c_str());
                gst_value_array_append_and_take_value(&value, &item);
            }
        }
        gst_structure_take_value(fields, name.c_str(), &value);
    }
    GstStructure* answer = gst_structure_new_empty("http-headers");
    const std::string status(lines.empty() ? std::string_view() : lines.front());
    gst_structure_set(answer, "http-status-code", G_TYPE_UINT,
                      static_cast<guint>(std::strtoul(status.c_str(), nullptr, 10)),
                      "response-headers", GST_TYPE_STRUCTURE, fields, nullptr);
    gst_structure_free(fields);
    return answer;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    gst_init(nullptr, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string_view> lines = linesOf(text);
    GstStructure* structure = answerStructure(lines);
    const std::optional<StreamAnswer> answer = streamAnswerOf(structure);
    gst_structure_free(structure);
    fuzz::check(answer.has_value());
    fuzz::check(isValidUtf8(answer->name));
    fuzz::check(answer->contentType.find(';') == std::string::npos);
    for (const char c : answer->contentType) fuzz::check(c < 'A' || c > 'Z');
    isSoundType(answer->contentType);

    for (std::string_view line : lines) {
        if (line.find("://") == std::string_view::npos) continue;
        const std::string host = streamHostOf(line);
        fuzz::check(host.find_first_of("@/?#") == std::string::npos);
    }
    return 0;
}
