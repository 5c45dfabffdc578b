#include <gst/gst.h>
#include <gst/pbutils/pbutils.h>

#include <gtest/gtest.h>

#include "engine/gst/MissingDecoder.h"

namespace wavelon {
namespace {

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
    GstMessage* other =
        gst_message_new_element(GST_OBJECT(source), gst_structure_new_empty("missing-nothing"));
    EXPECT_FALSE(missingDecoderOf(other));
    gst_message_unref(other);
    gst_object_unref(source);
}

}  // namespace
}  // namespace wavelon
