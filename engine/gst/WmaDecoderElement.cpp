/*
 * A GStreamer audio decoder element that runs Windows Media Audio packets through libavcodec and
 * puts out interleaved native-endian floats. The base class calls setFormat with the stream's
 * caps, which opens a codec; handleFrame then turns each input buffer into at most one output
 * buffer, flush clears the codec's state, and stop frees it. Context, packet and frame live in the
 * instance and are replaced together on each new format. A null context means that no codec is
 * open, and handleFrame then reports that nothing was negotiated.
 */
#include "engine/gst/WmaDecoderElement.h"

#include "engine/gst/AvCodecLibrary.h"

#include <gst/audio/gstaudiodecoder.h>

#include <cstring>
#include <mutex>

namespace wavelon {
namespace {

// The parent must stay the first member, as GObject uses one pointer for both types. GObject
// allocates the instance without running C++ constructors, so the members are plain pointers.
struct WmaDecoder {
    GstAudioDecoder parent;
    AVCodecContext* context;
    AVPacket* packet;
    AVFrame* frame;
};

struct WmaDecoderClass {
    GstAudioDecoderClass parent;
};

// block_align must be present and positive for caps to match; openCodec hands it on to the codec.
GstStaticPadTemplate sinkTemplate = GST_STATIC_PAD_TEMPLATE(
    "sink", GST_PAD_SINK, GST_PAD_ALWAYS,
    GST_STATIC_CAPS("audio/x-wma, wmaversion = (int) [ 1, 2 ], channels = (int) [ 1, 2 ], "
                    "rate = (int) [ 1, MAX ], block_align = (int) [ 1, MAX ]"));

GstStaticPadTemplate srcTemplate =
    GST_STATIC_PAD_TEMPLATE("src", GST_PAD_SRC, GST_PAD_ALWAYS,
                            GST_STATIC_CAPS("audio/x-raw, format = (string) " GST_AUDIO_NE(
                                F32) ", "
                                     "layout = (string) interleaved, channels = (int) [ 1, 2 ], "
                                     "rate = (int) [ 1, MAX ]"));

WmaDecoder* self(GstAudioDecoder* decoder) { return reinterpret_cast<WmaDecoder*>(decoder); }

// libavcodec gets the address of each pointer and sets it to null after freeing, so this may run
// repeatedly or on a half-opened decoder.
void closeCodec(WmaDecoder* decoder) {
    const AvCodecLibrary* av = AvCodecLibrary::get();
    if (!av) return;
    av->freeContext(&decoder->context);
    av->packetFree(&decoder->packet);
    av->frameFree(&decoder->frame);
}

// The codec's set-up bytes come with the caps, not with the packets. The copy belongs to the
// context, which frees it with itself. Without a codec_data buffer the context stays as it was.
void takeCodecData(const AvCodecLibrary& av, const GstStructure* format, AVCodecContext& context) {
    const GValue* value = gst_structure_get_value(format, "codec_data");
    if (!value || !GST_VALUE_HOLDS_BUFFER(value)) return;
    GstBuffer* data = gst_value_get_buffer(value);
    GstMapInfo map;
    if (!gst_buffer_map(data, &map, GST_MAP_READ)) return;
    // the decoder reads past the end in whole words: the padding must be there and zero
    context.extradata =
        static_cast<uint8_t*>(av.mallocZeroed(map.size + AV_INPUT_BUFFER_PADDING_SIZE));
    if (context.extradata) {
        std::memcpy(context.extradata, map.data, map.size);
        // The size leaves the padding out: 10 bytes of codec data are stored in a larger block but
        // announced as 10.
        context.extradata_size = int(map.size);
    }
    gst_buffer_unmap(data, &map);
}

// On failure some of the three objects may already exist; the caller has to run closeCodec.
bool openCodec(WmaDecoder* decoder, const GstStructure* format, gint rate, gint channels) {
    const AvCodecLibrary* av = AvCodecLibrary::get();
    if (!av) return false;
    // Fields missing from the caps stay 0. Any version other than 1, a missing one included,
    // selects the version 2 decoder.
    gint version = 0, blockAlign = 0, bitRate = 0;
    gst_structure_get_int(format, "wmaversion", &version);
    gst_structure_get_int(format, "block_align", &blockAlign);
    gst_structure_get_int(format, "bitrate", &bitRate);
    const AVCodec* codec = av->findDecoder(version == 1 ? AV_CODEC_ID_WMAV1 : AV_CODEC_ID_WMAV2);
    if (!codec) return false;
    decoder->context = av->allocContext(codec);
    decoder->packet = av->packetAlloc();
    decoder->frame = av->frameAlloc();
    if (!decoder->context || !decoder->packet || !decoder->frame) return false;
    AVCodecContext& context = *decoder->context;
    // These values are read while the codec opens, so they and the extradata must be in place
    // before that call.
    context.sample_rate = rate;
    av->defaultChannelLayout(&context.ch_layout, channels);
    context.block_align = blockAlign;
    context.bit_rate = bitRate;
    takeCodecData(*av, format, context);
    if (av->open(&context, codec, nullptr) < 0) return false;
    // interleave knows only these two float layouts and would read any other format as float
    // planes.
    return context.sample_fmt == AV_SAMPLE_FMT_FLTP || context.sample_fmt == AV_SAMPLE_FMT_FLT;
}

gboolean setFormat(GstAudioDecoder* element, GstCaps* caps) {
    WmaDecoder* decoder = self(element);
    // Caps can change in mid-stream. Without this, openCodec would overwrite the pointers to the
    // previous codec and leak it.
    closeCodec(decoder);
    const GstStructure* format = gst_caps_get_structure(caps, 0);
    gint rate = 0, channels = 0;
    if (!gst_structure_get_int(format, "rate", &rate) ||
        !gst_structure_get_int(format, "channels", &channels) ||
        !openCodec(decoder, format, rate, channels)) {
        closeCodec(decoder);
        return FALSE;
    }
    GstAudioInfo info;
    gst_audio_info_set_format(&info, GST_AUDIO_FORMAT_F32, rate, channels, nullptr);
    return gst_audio_decoder_set_output_format(element, &info);
}

// the frame's samples, interleaved, appended to `out` from `offset` on
void interleave(const AVFrame& frame, GstBuffer* out, gsize offset) {
    const int channels = frame.ch_layout.nb_channels;
    const auto samples = gsize(frame.nb_samples);
    GstMapInfo map;
    gst_buffer_map(out, &map, GST_MAP_WRITE);
    auto* target = reinterpret_cast<float*>(map.data + offset);
    // This format is interleaved already, all in the first plane: 1024 stereo samples are 1024 * 2
    // * 4 = 8192 bytes.
    if (frame.format == AV_SAMPLE_FMT_FLT) {
        std::memcpy(target, frame.extended_data[0], samples * gsize(channels) * sizeof(float));
    } else {
        // Planar input has one plane per channel. In stereo, sample 3 of channel 1 lands at index
        // 3 * 2 + 1 = 7.
        for (int channel = 0; channel < channels; ++channel) {
            const auto* plane = reinterpret_cast<const float*>(frame.extended_data[channel]);
            for (gsize i = 0; i < samples; ++i)
                target[i * gsize(channels) + gsize(channel)] = plane[i];
        }
    }
    gst_buffer_unmap(out, &map);
}

// Every frame one packet yields, in one buffer; nullptr when it yields none.
GstBuffer* receiveFrames(WmaDecoder* decoder, const AvCodecLibrary& av, int& error) {
    GstBuffer* out = nullptr;
    // The loop ends on a negative code, which is also how the codec says it has no more frames for
    // now.
    while ((error = av.receiveFrame(decoder->context, decoder->frame)) >= 0) {
        const AVFrame& frame = *decoder->frame;
        const gsize bytes =
            gsize(frame.nb_samples) * gsize(frame.ch_layout.nb_channels) * sizeof(float);
        gsize offset = 0;
        if (!out) {
            out = gst_buffer_new_allocate(nullptr, bytes, nullptr);
        } else {
            // The old size is where the new samples begin, so it is read before the buffer grows.
            // The append takes ownership of the added buffer.
            offset = gst_buffer_get_size(out);
            gst_buffer_append(out, gst_buffer_new_allocate(nullptr, bytes, nullptr));
        }
        interleave(frame, out, offset);
        av.frameUnref(decoder->frame);
    }
    // EAGAIN only means that the codec wants the next packet. Other codes stay in `error` for
    // handleFrame, possibly along with frames decoded before the failure.
    if (error == AVERROR(EAGAIN)) error = 0;
    return out;
}

// A buffer that gets as far as the last line is finished as exactly one input frame, even when it
// gave no samples: a null output tells the base class to drop that frame.
GstFlowReturn handleFrame(GstAudioDecoder* element, GstBuffer* buffer) {
    WmaDecoder* decoder = self(element);
    const AvCodecLibrary* av = AvCodecLibrary::get();
    if (!decoder->context || !av) return GST_FLOW_NOT_NEGOTIATED;
    if (!buffer) return GST_FLOW_OK;  // the codec holds nothing back to drain
    GstMapInfo map;
    if (!gst_buffer_map(buffer, &map, GST_MAP_READ)) return GST_FLOW_ERROR;
    // The packet is reused, and newPacket overwrites its fields, so the previous data must be
    // released first.
    av->packetUnref(decoder->packet);
    // The input is copied because libavcodec wants padding after the packet data, which newPacket
    // provides and a GStreamer buffer does not promise.
    int error = av->newPacket(decoder->packet, int(map.size));
    if (error >= 0) {
        std::memcpy(decoder->packet->data, map.data, map.size);
        error = av->sendPacket(decoder->context, decoder->packet);
    }
    gst_buffer_unmap(buffer, &map);
    GstBuffer* out = error >= 0 ? receiveFrames(decoder, *av, error) : nullptr;
    GstFlowReturn result = GST_FLOW_OK;
    if (error < 0) {
        // a damaged packet is skipped, as many as the base class's max-errors allows
        GST_AUDIO_DECODER_ERROR(element, 1, STREAM, DECODE, (nullptr),
                                ("libavcodec refused a WMA packet (%d)", error), result);
        // The macro sets `result` to an error once the permitted number is exceeded. Frames
        // decoded before the failure are then still owned here and must be released.
        if (result != GST_FLOW_OK) {
            if (out) gst_buffer_unref(out);
            return result;
        }
    }
    return gst_audio_decoder_finish_frame(element, out, 1);
}

// Clears what the codec remembers of earlier packets, as after a seek, while its settings stay for
// the packets that follow.
void flush(GstAudioDecoder* element, gboolean) {
    WmaDecoder* decoder = self(element);
    if (const AvCodecLibrary* av = AvCodecLibrary::get(); av && decoder->context)
        av->flushBuffers(decoder->context);
}

gboolean stop(GstAudioDecoder* element) {
    closeCodec(self(element));
    return TRUE;
}

// There is no start handler: the codec needs values from the caps, so setFormat opens it.
void classInit(gpointer classPointer, gpointer) {
    auto* elementClass = GST_ELEMENT_CLASS(classPointer);
    gst_element_class_add_static_pad_template(elementClass, &sinkTemplate);
    gst_element_class_add_static_pad_template(elementClass, &srcTemplate);
    gst_element_class_set_static_metadata(
        elementClass, "Wavelon WMA decoder", "Codec/Decoder/Audio",
        "Decodes Windows Media Audio 1 and 2 with libavcodec", "Wavelon");
    auto* decoderClass = GST_AUDIO_DECODER_CLASS(classPointer);
    decoderClass->set_format = setFormat;
    decoderClass->handle_frame = handleFrame;
    decoderClass->flush = flush;
    decoderClass->stop = stop;
}

// setFormat calls closeCodec before anything was opened, so the pointers must be null from the
// beginning.
void instanceInit(GTypeInstance* instance, gpointer) {
    WmaDecoder* decoder = reinterpret_cast<WmaDecoder*>(instance);
    decoder->context = nullptr;
    decoder->packet = nullptr;
    decoder->frame = nullptr;
    // This lets the base class call handleFrame with a null buffer when it drains, which is
    // answered there without touching the codec.
    gst_audio_decoder_set_drainable(GST_AUDIO_DECODER(instance), TRUE);
}

GType wmaDecoderType() {
    // A type name can be registered once per process; the static initializer runs a single time
    // even when threads arrive together.
    static const GType type = [] {
        GTypeInfo info{};
        info.class_size = sizeof(WmaDecoderClass);
        info.class_init = classInit;
        info.instance_size = sizeof(WmaDecoder);
        info.instance_init = instanceInit;
        return g_type_register_static(GST_TYPE_AUDIO_DECODER, "WavelonWmaDecoder", &info,
                                      GTypeFlags(0));
    }();
    return type;
}

}  // namespace

void registerWmaDecoderElement() {
    static std::once_flag registered;
    std::call_once(registered, [] {
        // One above the primary rank, so automatic selection tries this element before decoders of
        // primary rank that accept the same caps. The null plugin makes it an element of the
        // application itself; GStreamer must be initialized by then.
        gst_element_register(nullptr, "wavelonwmadec", GST_RANK_PRIMARY + 1, wmaDecoderType());
    });
}

}  // namespace wavelon
