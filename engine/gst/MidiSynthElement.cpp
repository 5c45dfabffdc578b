/*
 * Turns parsed MIDI events into 44.1 kHz stereo float audio inside a GStreamer element. For each
 * incoming buffer, chain first renders the time since the previous event and then applies the new
 * one to the synthesizer, so that a note starts at its own timestamp. Rendered samples gather in
 * one mapped block, which goes downstream when it is full or ahead of a serialized event such as
 * the end of the stream. changeState borrows the synthesizer before the pads start and returns it
 * after they stop; the rendering code relies on that order.
 */
#include "engine/gst/MidiSynthElement.h"

#include "engine/gst/MidiLimiter.h"
#include "engine/gst/SynthPool.h"

#include <gst/audio/audio.h>
#include <gst/gst.h>

#include <algorithm>
#include <mutex>

namespace wavelon {
namespace {

// Must agree with the rate in srcTemplate, since times and sample counts are converted with it.
constexpr int kRate = 44100;
constexpr gsize kFrameBytes = 2 * sizeof(float);
// 100 ms: a whole number of the audio sink's segments (10 ms by default), so that it
// passes each block on in whole segments, not in a part of one either side
constexpr guint64 kBlockFrames = 4410;

// GObject allocates this struct by size and runs no C++ constructor, so the members are plain
// types and instanceInit sets what needs a start value. The parent has to come first for the
// GObject casts to work.
struct MidiSynth {
    GstElement parent;
    GstPad* sinkPad;
    GstPad* srcPad;
    SoundFontSynth* synth;  // borrowed from the pool from READY to PAUSED and back
    GstClockTime lastPts;   // the moment rendered up to, that of the last event
    // Counts on the same scale as originSample: the number of the next sample to render.
    guint64 lastSample;
    GstClockTime originPts;  // the times of the samples count from here
    guint64 originSample;
    GstBuffer* block;  // rendered, not yet pushed; mapped while it fills
    GstMapInfo blockMap;
    guint64 blockSample;  // where the block starts
    // Frames filled so far; this and blockSample mean something only while block is set.
    guint64 blockFrames;
    // Set by a discontinuous input buffer and handed on with the next block pushed.
    gboolean discont;
};

struct MidiSynthClass {
    GstElementClass parentClass;
};

GType midiSynthType();

MidiSynth* asMidiSynth(gpointer object) {
    return G_TYPE_CHECK_INSTANCE_CAST(object, midiSynthType(), MidiSynth);
}

GstElementClass* parentClass = nullptr;

GstStaticPadTemplate sinkTemplate = GST_STATIC_PAD_TEMPLATE("sink", GST_PAD_SINK, GST_PAD_ALWAYS,
                                                            GST_STATIC_CAPS("audio/x-midi-event"));

// Names exactly one format, which lets sinkEvent send these caps downstream as they are.
GstStaticPadTemplate srcTemplate =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS,
                            GST_STATIC_CAPS("audio/x-raw, format = (string) " GST_AUDIO_NE(
                                F32) ", rate = (int) 44100, "
                                     "channels = (int) 2, layout = (string) interleaved"));

// Takes a sample number no lower than originSample, as the subtraction is unsigned. Counting from
// the origin each time keeps rounding from adding up: 4410 samples after it is 100 ms after
// originPts.
GstClockTime timeOfSample(const MidiSynth* self, guint64 sample) {
    return self->originPts +
           gst_util_uint64_scale_int(sample - self->originSample, GST_SECOND, kRate);
}

// Discards what is rendered but not pushed. The unmapping comes first because the map belongs to
// the buffer that is let go.
void dropBlock(MidiSynth* self) {
    if (!self->block) return;
    gst_buffer_unmap(self->block, &self->blockMap);
    gst_buffer_unref(self->block);
    self->block = nullptr;
}

GstFlowReturn pushBlock(MidiSynth* self) {
    GstBuffer* buffer = self->block;
    if (!buffer) return GST_FLOW_OK;
    // gst_pad_push takes the buffer over even when it fails, so the element gives up its pointer
    // first and a later dropBlock finds nothing to release.
    self->block = nullptr;
    gst_buffer_unmap(buffer, &self->blockMap);
    // A block pushed early is shorter than its allocation: 1000 frames filled leave 8000 bytes.
    gst_buffer_set_size(buffer, gssize(self->blockFrames * kFrameBytes));
    const guint64 end = self->blockSample + self->blockFrames;
    const GstClockTime start = timeOfSample(self, self->blockSample);
    GST_BUFFER_PTS(buffer) = start;
    GST_BUFFER_DTS(buffer) = start;
    // The difference of two converted times, not a converted length, so each block ends exactly
    // where the next one starts.
    GST_BUFFER_DURATION(buffer) = timeOfSample(self, end) - start;
    GST_BUFFER_OFFSET(buffer) = self->blockSample;
    GST_BUFFER_OFFSET_END(buffer) = end;
    if (self->discont) {
        GST_BUFFER_FLAG_SET(buffer, GST_BUFFER_FLAG_DISCONT);
        self->discont = FALSE;
    }
    return gst_pad_push(self->srcPad, buffer);
}

// Renders the time from the last event up to `pts`, the moment of the next one, into
// blocks of a fixed size: the events come every few milliseconds, and a buffer each
// would cost every element downstream its per-buffer work that often.
GstFlowReturn renderUntil(MidiSynth* self, GstClockTime pts) {
    // The target is worked out from the origin, so fractions of a sample between close events are
    // not lost. With the origin at 0 and the first render up to 250 ms it is 11025: two full
    // blocks go out and 2205 frames wait in a third. pts must not lie before originPts; chain
    // calls this only for a time past lastPts.
    const guint64 sample =
        self->originSample + gst_util_uint64_scale_int(pts - self->originPts, kRate, GST_SECOND);
    self->lastPts = pts;
    while (self->lastSample < sample) {
        if (!self->block) {
            self->block = gst_buffer_new_allocate(nullptr, kBlockFrames * kFrameBytes, nullptr);
            gst_buffer_map(self->block, &self->blockMap, GST_MAP_WRITE);
            self->blockSample = self->lastSample;
            self->blockFrames = 0;
        }
        // Stops at the event or at the end of the block, whichever is nearer; never above 4410, so
        // the cast to int below loses nothing.
        const guint64 frames =
            std::min(sample - self->lastSample, kBlockFrames - self->blockFrames);
        float* out = reinterpret_cast<float*>(self->blockMap.data) + 2 * self->blockFrames;
        // Left and right go to the same buffer with offsets 0 and 1 and a step of 2, which
        // interleaves them.
        self->synth->api().writeFloat(self->synth->synth(), int(frames), out, 0, 2, out, 1, 2);
        // Covers only the samples just written, so those already in the block are not limited
        // twice.
        limitMidiPeaks(out, 2 * frames);
        self->blockFrames += frames;
        self->lastSample += frames;
        if (self->blockFrames == kBlockFrames) {
            const GstFlowReturn result = pushBlock(self);
            if (result != GST_FLOW_OK) {
                // Skips the unrendered rest, so that lastSample still matches the lastPts set
                // above.
                self->lastSample = sample;
                return result;
            }
        }
    }
    return GST_FLOW_OK;
}

// Applies one raw MIDI message, status byte first, at the point the synthesizer has been rendered
// up to. Data bytes that are absent count as 0.
void playEvent(const SoundFontSynth& target, const guint8* data, gsize size) {
    if (size == 0) return;
    const FluidSynthLibrary& api = target.api();
    fluid_synth_t* synth = target.synth();
    const guint8 status = data[0];
    if (status == 0xff) {
        api.systemReset(synth);
        return;
    }
    if (status == 0xf0 || status == 0xf7) {
        // The leading status byte is not part of the data the synthesizer takes.
        api.sysex(synth, reinterpret_cast<const char*>(data + 1), int(size - 1), nullptr, nullptr,
                  nullptr, 0);
        return;
    }
    const int channel = status & 0x0f;
    // The masks keep data bytes within 0 to 127.
    const int first = size > 1 ? data[1] & 0x7f : 0;
    const int second = size > 2 ? data[2] & 0x7f : 0;
    switch (status & 0xf0) {
        case 0x80:
            api.noteOff(synth, channel, first);
            break;
        case 0x90:
            // A velocity of 0 ends the note, as is usual in MIDI; FluidSynth handles that itself.
            api.noteOn(synth, channel, first, second);
            break;
        case 0xb0:
            api.controlChange(synth, channel, first, second);
            break;
        case 0xc0:
            api.programChange(synth, channel, first);
            break;
        case 0xd0:
            api.channelPressure(synth, channel, first);
            break;
        case 0xe0:
            // The low seven bits come first in the message: bytes 0x00 0x40 give 64 << 7 = 8192,
            // the centre position.
            api.pitchBend(synth, channel, second << 7 | first);
            break;
        default:  // key pressure and the clock ticks of the parser change nothing here
            break;
    }
}

// Owns the input buffer and releases it whether or not rendering succeeds. When a push downstream
// fails, the event is not played and the flow result goes back upstream, which is how the parser
// learns to stop.
GstFlowReturn chain(GstPad*, GstObject* parent, GstBuffer* buffer) {
    MidiSynth* self = asMidiSynth(parent);
    GstFlowReturn result = GST_FLOW_OK;
    if (GST_BUFFER_IS_DISCONT(buffer)) self->discont = TRUE;
    const GstClockTime pts = GST_BUFFER_PTS(buffer);
    // An event without a timestamp, or with one not past lastPts, is played at once with nothing
    // rendered before it; this is how the notes of a chord start together.
    if (GST_CLOCK_TIME_IS_VALID(pts)) {
        // The first timed event after a start or a flush sets the origin and renders nothing: at 2
        // s, counting begins at sample 88200.
        if (!GST_CLOCK_TIME_IS_VALID(self->lastPts)) {
            self->lastPts = pts;
            self->originPts = pts;
            self->originSample = self->lastSample =
                gst_util_uint64_scale_int(pts, kRate, GST_SECOND);
        } else if (self->lastPts < pts) {
            result = renderUntil(self, pts);
        }
    }
    if (result == GST_FLOW_OK) {
        GstMapInfo map;
        if (gst_buffer_map(buffer, &map, GST_MAP_READ)) {
            playEvent(*self->synth, map.data, map.size);
            gst_buffer_unmap(buffer, &map);
        }
    }
    gst_buffer_unref(buffer);
    return result;
}

gboolean sinkEvent(GstPad* pad, GstObject* parent, GstEvent* event) {
    MidiSynth* self = asMidiSynth(parent);
    switch (GST_EVENT_TYPE(event)) {
        // The incoming caps describe MIDI events, so they stop here and the audio caps go on in
        // their place. The new event holds its own reference to the caps, hence the unref.
        case GST_EVENT_CAPS: {
            gst_event_unref(event);
            GstCaps* caps = gst_pad_get_pad_template_caps(self->srcPad);
            const gboolean pushed = gst_pad_push_event(self->srcPad, gst_event_new_caps(caps));
            gst_caps_unref(caps);
            return pushed;
        }
        case GST_EVENT_FLUSH_STOP:
            // a seek: the parser sends the state of the tune at the new position
            dropBlock(self);
            if (self->synth) self->synth->reset();
            // Makes the next timed event the new origin, so the gap or jump back of a seek is not
            // rendered.
            self->lastPts = GST_CLOCK_TIME_NONE;
            break;
        default:
            // what is rendered goes out ahead of the end and of a new segment
            if (GST_EVENT_IS_SERIALIZED(event) && pushBlock(self) != GST_FLOW_OK) {
                gst_event_unref(event);
                return FALSE;
            }
            break;
    }
    // Takes over the event, so it must not be unreferenced after this.
    return gst_pad_event_default(pad, parent, event);
}

// The parser upstream answers a position or duration query in time whatever format was
// asked (a critical warning of GStreamer's): it is asked in time here, and the answer
// given in the format of the sound this element renders.
gboolean srcQuery(GstPad* pad, GstObject* parent, GstQuery* query) {
    // Uses only the sink pad and none of the rendering state, so it does not disturb a block being
    // filled on the streaming thread.
    const bool duration = GST_QUERY_TYPE(query) == GST_QUERY_DURATION;
    if (!duration && GST_QUERY_TYPE(query) != GST_QUERY_POSITION)
        return gst_pad_query_default(pad, parent, query);
    GstFormat format = GST_FORMAT_UNDEFINED;
    if (duration) {
        gst_query_parse_duration(query, &format, nullptr);
    } else {
        gst_query_parse_position(query, &format, nullptr);
    }
    if (format == GST_FORMAT_TIME) return gst_pad_query_default(pad, parent, query);
    // The default format of raw audio counts frames, and bytes follow from those at 8 a frame;
    // other formats have no answer here.
    if (format != GST_FORMAT_DEFAULT && format != GST_FORMAT_BYTES) return FALSE;

    MidiSynth* self = asMidiSynth(parent);
    gint64 time = -1;
    const gboolean answered =
        duration ? gst_pad_peer_query_duration(self->sinkPad, GST_FORMAT_TIME, &time)
                 : gst_pad_peer_query_position(self->sinkPad, GST_FORMAT_TIME, &time);
    if (!answered) return FALSE;
    // A time of -1 means unknown and stays -1 in the answer instead of being scaled.
    gint64 value = -1;
    if (time >= 0) {
        // 3 s becomes 132300 frames, or 1058400 bytes.
        value = gint64(gst_util_uint64_scale_int(guint64(time), kRate, GST_SECOND));
        if (format == GST_FORMAT_BYTES) value *= gint64(kFrameBytes);
    }
    if (duration) {
        gst_query_set_duration(query, format, value);
    } else {
        gst_query_set_position(query, format, value);
    }
    return TRUE;
}

GstStateChangeReturn changeState(GstElement* element, GstStateChange transition) {
    MidiSynth* self = asMidiSynth(element);
    // Done before the parent class activates the pads, because chain uses the synthesizer without
    // checking for null.
    if (transition == GST_STATE_CHANGE_READY_TO_PAUSED) {
        // Kept as a raw pointer because no destructor runs for the struct; the way back to READY
        // wraps it again.
        self->synth = SynthPool::shared().acquire().release();
        if (!self->synth) {
            GST_ELEMENT_ERROR(element, RESOURCE, NOT_FOUND, ("No MIDI sound font is installed."),
                              (nullptr));
            return GST_STATE_CHANGE_FAILURE;
        }
        self->lastPts = GST_CLOCK_TIME_NONE;
        self->lastSample = 0;
        self->discont = FALSE;
    }
    // Activates the pads on the way up and stops them on the way down, so setting up belongs
    // before this call and cleaning up after it.
    const GstStateChangeReturn result = parentClass->change_state(element, transition);
    // the pads are inactive now, so no streaming thread touches the synthesizer
    if (transition == GST_STATE_CHANGE_PAUSED_TO_READY) dropBlock(self);
    if (transition == GST_STATE_CHANGE_PAUSED_TO_READY && self->synth) {
        SynthPool::shared().release(std::unique_ptr<SoundFontSynth>(self->synth));
        self->synth = nullptr;
    }
    return result;
}

void classInit(gpointer klass, gpointer) {
    // changeState needs the parent's version to do the real pad work.
    parentClass = GST_ELEMENT_CLASS(g_type_class_peek_parent(klass));
    GstElementClass* elementClass = GST_ELEMENT_CLASS(klass);
    elementClass->change_state = changeState;
    gst_element_class_add_static_pad_template(elementClass, &sinkTemplate);
    gst_element_class_add_static_pad_template(elementClass, &srcTemplate);
    gst_element_class_set_static_metadata(elementClass, "MIDI synthesizer", "Codec/Decoder/Audio",
                                          "Renders MIDI events with a shared sound font",
                                          "Wavelon");
}

void instanceInit(GTypeInstance* instance, gpointer) {
    MidiSynth* self = reinterpret_cast<MidiSynth*>(instance);
    self->sinkPad = gst_pad_new_from_static_template(&sinkTemplate, "sink");
    gst_pad_set_chain_function(self->sinkPad, chain);
    gst_pad_set_event_function(self->sinkPad, sinkEvent);
    gst_element_add_pad(GST_ELEMENT(self), self->sinkPad);
    self->srcPad = gst_pad_new_from_static_template(&srcTemplate, "src");
    // Downstream cannot negotiate another format: the pad reports the caps already set on it.
    gst_pad_use_fixed_caps(self->srcPad);
    gst_pad_set_query_function(self->srcPad, srcQuery);
    gst_element_add_pad(GST_ELEMENT(self), self->srcPad);
    self->synth = nullptr;
    self->block = nullptr;
    self->lastPts = GST_CLOCK_TIME_NONE;
}

GType midiSynthType() {
    // A static local is initialised once even when threads race, so the type name is registered a
    // single time.
    static const GType type = [] {
        GTypeInfo info{};
        info.class_size = sizeof(MidiSynthClass);
        info.class_init = classInit;
        info.instance_size = sizeof(MidiSynth);
        info.instance_init = instanceInit;
        return g_type_register_static(GST_TYPE_ELEMENT, "WavelonMidiSynth", &info, GTypeFlags(0));
    }();
    return type;
}

}  // namespace

void registerMidiSynthElement() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        gst_element_register(nullptr, "wavelonmidisynth", GST_RANK_PRIMARY + 1, midiSynthType());
    });
}

}  // namespace wavelon
