// The check for a decoder in a pipeline that changes while it is walked.
#include "engine/gst/DecoderScan.h"

#include <gtest/gtest.h>

namespace wavelon {
namespace {

// A list of elements with the lock and cookie a bin keeps for its children.
class ElementList : public ::testing::Test {
protected:
    ~ElementList() override {
        g_list_free_full(elements_, gst_object_unref);
        g_mutex_clear(&lock_);
    }

    void add(const char* factory) {
        GstElement* element = gst_element_factory_make(factory, nullptr);
        ASSERT_NE(element, nullptr) << factory;
        elements_ = g_list_append(elements_, gst_object_ref_sink(element));
    }

    GstIterator* iterate() {
        return gst_iterator_new_list(GST_TYPE_ELEMENT, &lock_, &cookie_, &elements_, nullptr,
                                     nullptr);
    }

    GMutex lock_{};
    guint32 cookie_ = 0;
    GList* elements_ = nullptr;
};

TEST_F(ElementList, FindsADecoderAmongOtherElements) {
    add("identity");
    EXPECT_FALSE(yieldsAudioDecoder(iterate()));
    add("mpg123audiodec");
    EXPECT_TRUE(yieldsAudioDecoder(iterate()));
}

TEST_F(ElementList, ListChangedSinceTheWalkBegan_IsWalkedAgain) {
    add("identity");
    add("mpg123audiodec");
    GstIterator* elements = iterate();
    ++cookie_;  // as a bin does when an element joins it
    EXPECT_TRUE(yieldsAudioDecoder(elements));
}

}  // namespace
}  // namespace wavelon
