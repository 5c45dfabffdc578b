#include <gtest/gtest.h>

#include "core/OpenLocation.h"
#include "core/StartArguments.h"
#include "text/TextCaps.h"

namespace wavelon {
namespace {

using Action = StartArguments::Action;

TEST(StartArguments, OptionsAndLocations) {
    struct Case {
        std::vector<std::string> arguments;
        Action action;
        std::vector<std::string> locations;
        std::string badOption;
    };
    const Case cases[] = {
        {{}, Action::Run, {}, ""},
        {{"a.mp3", "dir", "x.wvl"}, Action::Run, {"a.mp3", "dir", "x.wvl"}, ""},
        {{"a.mp3", "--help"}, Action::Help, {}, ""},
        {{"-h"}, Action::Help, {}, ""},
        {{"--version", "a.mp3"}, Action::Version, {}, ""},
        {{"--", "--help", "-x.mp3"}, Action::Run, {"--help", "-x.mp3"}, ""},
        {{"-", "a"}, Action::Run, {"-", "a"}, ""},
        {{"--bogus", "a.mp3", "-q"}, Action::Invalid, {"a.mp3"}, "--bogus"},
        {{"--bogus", "--version"}, Action::Version, {}, ""},
    };
    for (const Case& c : cases) {
        const StartArguments parsed = parseStartArguments(c.arguments);
        const std::string shown = c.arguments.empty() ? "(none)" : c.arguments.front();
        EXPECT_EQ(parsed.action, c.action) << shown;
        EXPECT_EQ(parsed.locations, c.locations) << shown;
        EXPECT_EQ(parsed.badOption, c.badOption) << shown;
    }
}

TEST(StartArguments, HelpAndVersionInTheUsualForm) {
    EXPECT_EQ(startHelpText("wavelon").rfind("Usage: wavelon [OPTION]... ", 0), 0u);
    EXPECT_NE(startHelpText("wavelon").find("--version"), std::string::npos);
    EXPECT_EQ(startVersionText("6.2.2"), "wavelon 6.2.2\n");
}

TEST(OpenLocation, ClassifiesPathsUrisAndUrls) {
    struct Case {
        const char* text;
        const char* workingDirectory;
        OpenKind kind;
        std::string location;
    };
    const Case cases[] = {
        {"/m/a.mp3", "", OpenKind::Media, "/m/a.mp3"},
        {"b/../a.flac", "/home/u", OpenKind::Media, "/home/u/a.flac"},
        {"a.flac", "", OpenKind::Unsupported, ""},
        {"./My Album.WVL", "/m", OpenKind::Album, "/m/My Album.WVL"},
        {".wvl", "/m", OpenKind::Media, "/m/.wvl"},
        {"/m/list.m3u", "", OpenKind::Media, "/m/list.m3u"},
        {"/m/folder/", "", OpenKind::Media, "/m/folder"},
        {"file:///m/%EA%B3%A1%201.mp3", "", OpenKind::Media, "/m/\xEA\xB3\xA1 1.mp3"},
        {"FILE://localhost/m/x.wvl", "", OpenKind::Album, "/m/x.wvl"},
        {"file:///m/a%23b.ogg#frag", "", OpenKind::Media, "/m/a#b.ogg"},
        {"file://server/m/a.mp3", "", OpenKind::Unsupported, ""},
        {"file:///m/a%00.mp3", "", OpenKind::Unsupported, ""},
        {"http://radio.example:8000/", "/m", OpenKind::Stream, "http://radio.example:8000/"},
        {"HTTPS://radio.example/live", "", OpenKind::Stream, "HTTPS://radio.example/live"},
        {"http://", "", OpenKind::Unsupported, ""},
        // a blank or a line break would split the request the URL is sent in
        {"http://radio.example/a b", "", OpenKind::Unsupported, ""},
        {"http://radio.example/a\r\nHost: x", "", OpenKind::Unsupported, ""},
        {"smb://server/share/a.mp3", "/m", OpenKind::Unsupported, ""},
        {"", "/m", OpenKind::Unsupported, ""},
    };
    for (const Case& c : cases) {
        const OpenLocation found = classifyLocation(c.text, c.workingDirectory);
        EXPECT_EQ(found.kind, c.kind) << c.text;
        EXPECT_EQ(found.location, c.location) << c.text;
    }
}

// A path or URL past the bound is refused rather than cut, since a cut one names another
// file; a file URI counts by the path it gives, which percent-encoding makes longer.
TEST(OpenLocation, LocationsPastTheirBoundAreRefused) {
    const std::string name(kMaxLocationBytes - 3, 'a');
    const std::string url = "http://radio.example/" + std::string(kMaxLocationBytes - 21, 'u');
    EXPECT_EQ(classifyLocation("/m/" + name, "").kind, OpenKind::Media);
    EXPECT_EQ(classifyLocation("/m/" + name + "b", "").kind, OpenKind::Unsupported);
    EXPECT_EQ(classifyLocation(name, "/m").kind, OpenKind::Media);
    EXPECT_EQ(classifyLocation(name + "b", "/m").kind, OpenKind::Unsupported);
    EXPECT_EQ(classifyLocation(fileUri("/m/" + name), "").location, "/m/" + name);
    EXPECT_EQ(classifyLocation(fileUri("/m/" + name + "b"), "").kind, OpenKind::Unsupported);
    EXPECT_EQ(classifyLocation(url, "").kind, OpenKind::Stream);
    EXPECT_EQ(classifyLocation(url + "u", "").kind, OpenKind::Unsupported);
    EXPECT_EQ(classifyLocation(url + std::string(8 << 20, 'u'), "").kind, OpenKind::Unsupported);
}

TEST(OpenLocation, FileUriKeepsEveryByte_AndReadsBack) {
    const std::string path = "/m/\xB0\xA1 #%?.mp3";  // not UTF-8: Korean code page bytes
    const std::string uri = fileUri(path);
    EXPECT_EQ(uri, "file:///m/%B0%A1%20%23%25%3F.mp3");
    EXPECT_EQ(classifyLocation(uri, ""), (OpenLocation{OpenKind::Media, path}));
}

}  // namespace
}  // namespace wavelon
