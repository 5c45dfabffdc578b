#pragma once

#include <gst/gst.h>

#include <optional>
#include <string>
#include <string_view>

namespace wavelon {

// What a stream's server said in the headers of its answer.
struct StreamAnswer {
    unsigned status = 0;      // the HTTP status code
    std::string contentType;  // without parameters, lower case; "" when not given
    bool hasLength = false;   // a Content-Length: a file served whole, not a live stream
    std::string name;         // the station's name (icy-name) as UTF-8; "" when not given
};

// The answer carried by the HTTP source's "http-headers" element message; nullopt for
// any other message structure.
std::optional<StreamAnswer> streamAnswerOf(const GstStructure* structure);

// A station's name as its server sent it, for showing: stations write it in whatever
// encoding their software used (LegacyText).
std::string stationNameOf(std::string_view bytes);

// True for a content type that may hold sound: audio and video types, Ogg, unnamed
// bytes, and none at all (many stations send none).
bool isSoundType(std::string_view contentType);

// The host (with its port) of an http or https URL, without any user name or password.
std::string streamHostOf(std::string_view url);

}  // namespace wavelon
