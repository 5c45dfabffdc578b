#pragma once

#include "engine/PlaybackEngine.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace wavelon {

// What the probe program learned of a file that prerolled.
struct ProbeFacts {
    std::string type;  // the file type as GStreamer's type finder names it ("audio/mpeg")
    std::string title;
    std::string author;
    std::string rights;
    int32_t lengthMs = 0;
    int32_t bitRate = 0;
    int32_t channels = 0;
};

// The probe program's answer to one request: facts, or why the file cannot be played.
struct ProbeAnswer {
    std::optional<ProbeFacts> facts;
    std::string failure;  // for the log
    // Missing, NotMedia, Damaged or NoDecoder: what the engine would have called it
    PlaybackFailure cause = PlaybackFailure::NotMedia;
    std::string missingDecoder{};  // GStreamer's description of a decoder it looked for
};

// One line each way over the probe program's standard input and output: a request is
// the file's path; an answer is "ok" and the facts, or "failed", the reason, the cause and
// the missing decoder, fields split by tabs. A failure without a cause, or with one this
// side does not know, is NotMedia, and fields after the decoder are left for a newer
// program's. Backslash, tab, CR and LF inside a field are escaped, so a path or a
// tag holding them still takes one line.
std::string requestLine(const std::string& path);
std::optional<std::string> parseRequest(const std::string& line);  // line without its LF

std::string answerLine(const ProbeAnswer& answer);
std::optional<ProbeAnswer> parseAnswer(const std::string& line);  // line without its LF

// What the probe program writes once it can take requests.
inline constexpr const char* kProbeReadyLine = "ready";

// Longer lines are no answer of the probe program's: texts are cut well below this.
inline constexpr std::size_t kMaxAnswerBytes = 64 * 1024;
// how much of each text an answer carries, cut at a character boundary
inline constexpr std::size_t kMaxTextBytes = 4096;

}  // namespace wavelon
