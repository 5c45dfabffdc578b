/*
 * Checks that playback which lacks a decoder reports which one. The first test hands
 * missingDecoderOf() messages built by hand, with no pipeline running. The engine test takes the
 * AAC decoders out of use by lowering their ranks in this process's registry, and passes the same
 * ranks to the probe through its environment. It then compares the name found by the pipeline with
 * the one found by the probe, so the two ways of hiding must cover the same decoders.
 */
#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/gst/MissingDecoder.h"

#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

namespace wavelon {
namespace {

// The source starts with a floating reference; sinking it makes the test its owner, which the last
// unref balances.
TEST(MissingDecoder, TheMissingPluginMessageNamesTheDecoder_OtherMessagesNothing) {
    GstElement* source = gst_element_factory_make("fakesrc", nullptr);
    ASSERT_NE(source, nullptr);
    gst_object_ref_sink(source);
    struct Case {
        const char* caps;
        const char* named;  // a word the description holds
    } cases[] = {
        {"audio/mpeg, mpegversion=(int)4, stream-format=(string)adts", "AAC"},
        {"audio/x-opus", "Opus"},
    };
    for (const Case& c : cases) {
        GstCaps* caps = gst_caps_from_string(c.caps);
        GstMessage* message = gst_missing_decoder_message_new(source, caps);
        const std::optional<std::string> missing = missingDecoderOf(message);
        ASSERT_TRUE(missing) << c.caps;
        EXPECT_NE(missing->find(c.named), std::string::npos) << *missing;
        gst_message_unref(message);
        gst_caps_unref(caps);
    }
    // An element message whose structure name also begins with "missing-" but is not GStreamer's
    // missing-plugin one, so neither the message type nor that prefix is enough to match.
    GstMessage* other =
        gst_message_new_element(GST_OBJECT(source), gst_structure_new_empty("missing-nothing"));
    EXPECT_FALSE(missingDecoderOf(other));
    gst_message_unref(other);
    gst_object_unref(source);
}

}  // namespace
}  // namespace wavelon

namespace wavelon::enginetest {
namespace {

// Every installed AAC decoder out of decodebin's reach for the test's length, as on a
// machine without one.
class WithoutAacDecoders {
public:
    WithoutAacDecoders() {
        GstCaps* aac = gst_caps_from_string("audio/mpeg, mpegversion=(int)4");
        // GST_RANK_NONE is the lowest rank to list, so decoders of every rank are considered.
        GList* decoders = gst_element_factory_list_get_elements(
            GST_ELEMENT_FACTORY_TYPE_DECODER | GST_ELEMENT_FACTORY_TYPE_MEDIA_AUDIO, GST_RANK_NONE);
        // FALSE asks only for caps that intersect: a decoder whose pad takes mpegversion 2 and 4
        // is hidden as well as one for 4 alone.
        GList* taking = gst_element_factory_list_filter(decoders, aac, GST_PAD_SINK, FALSE);
        for (GList* item = taking; item != nullptr; item = item->next) {
            auto* feature = GST_PLUGIN_FEATURE(item->data);
            // The list's own references go when it is freed, so one is kept for the destructor.
            // The rank has to be read before the next call overwrites it.
            hidden_.emplace_back(GST_PLUGIN_FEATURE(gst_object_ref(feature)),
                                 gst_plugin_feature_get_rank(feature));
            gst_plugin_feature_set_rank(feature, GST_RANK_NONE);
        }
        gst_plugin_feature_list_free(taking);
        gst_plugin_feature_list_free(decoders);
        gst_caps_unref(aac);
    }
    ~WithoutAacDecoders() {
        for (auto& [feature, rank] : hidden_) {
            gst_plugin_feature_set_rank(feature, rank);
            gst_object_unref(feature);
        }
    }
    bool hidAny() const { return !hidden_.empty(); }
    // The same decoders hidden from a process started with it in its environment.
    std::string asFeatureRanks() const {
        // Two decoders give GST_PLUGIN_FEATURE_RANK=first:NONE,second:NONE. GStreamer reads it as
        // it starts, which a child process needs because ranks set in this process's registry are
        // not inherited.
        std::string ranks;
        for (const auto& hidden : hidden_)
            ranks +=
                (ranks.empty() ? "" : ",") + std::string(GST_OBJECT_NAME(hidden.first)) + ":NONE";
        return "GST_PLUGIN_FEATURE_RANK=" + ranks;
    }

private:
    std::vector<std::pair<GstPluginFeature*, guint>> hidden_;
};

// The probe program, run with the decoders hidden from it alone.
std::string probeWithout(const WithoutAacDecoders& hidden) {
    const std::string script = scratchDir() + "/probe-without-aac";
    // The temporary stream closes at the end of this statement, so the script is complete before
    // it can be run. With exec the probe takes the shell's place, and its exit status or signal
    // reaches the caller directly.
    std::ofstream(script) << "#!/bin/sh\n"
                          << hidden.asFeatureRanks() << " exec '" << kProbeProgram << "'\n";
    std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    return script;
}

// Named alike whether the pipeline finds it missing or, before it, the probe.
TEST_F(EngineTest, AClipWhoseDecoderIsMissing_FailsNamingIt_AsTheProbeNamesIt) {
    const std::string song = mediaFile("m4a");
    std::string probe;
    {
        // The decoders must stay hidden until the failure has arrived, as the pipeline looks for
        // one only while it runs. The script keeps its own copy of the names and works after this
        // scope.
        WithoutAacDecoders hidden;
        ASSERT_TRUE(hidden.hidAny()) << "no AAC decoder installed to hide";
        probe = probeWithout(hidden);
        engine.setPath(song);
        engine.start();
        ASSERT_TRUE(runUntil([&] { return listener.count(EngineEvent::Failed) == 1; }, 20000));
    }
    EXPECT_EQ(int(listener.events.back().cause), int(PlaybackFailure::NoDecoder));
    EXPECT_NE(engine.missingDecoder().find("AAC"), std::string::npos) << engine.missingDecoder();

    // the engine's own decoders are back: only the probe can find one missing
    GstPlaybackEngine probed("fakesink sync=true", {}, {}, probe);
    RecordingListener heard;
    probed.setListener(&heard);
    probed.setPath(song);
    probed.start();
    ASSERT_TRUE(runUntil([&] { return heard.count(EngineEvent::Failed) == 1; }, 20000));
    EXPECT_EQ(int(heard.events.back().cause), int(PlaybackFailure::NoDecoder))
        << probed.lastError();
    // rfind with position 0 matches only at the very start, so the error has to begin with the
    // path and a colon.
    EXPECT_EQ(probed.lastError().rfind(song + ": ", 0), 0u) << "not the probe's answer";
    EXPECT_EQ(probed.missingDecoder(), engine.missingDecoder());
}

}  // namespace
}  // namespace wavelon::enginetest
