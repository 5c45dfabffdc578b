/*
 * Builds the list of MIME type strings the player accepts: literals for the audio formats,
 * RealMedia and two play list types, then the album type, taken from the header's constant instead
 * of being spelled out a second time.
 */
#include "platform/mpris/PlayableTypes.h"

namespace wavelon {

QStringList playableMimeTypes() {
    return {
        QStringLiteral("audio/mpeg"),
        QStringLiteral("audio/x-wav"),
        QStringLiteral("audio/x-ms-wma"),
        QStringLiteral("audio/vnd.rn-realaudio"),
        QStringLiteral("audio/x-pn-realaudio"),
        QStringLiteral("application/vnd.rn-realmedia"),
        QStringLiteral("audio/midi"),
        QStringLiteral("audio/flac"),
        QStringLiteral("audio/ogg"),
        QStringLiteral("audio/x-vorbis+ogg"),
        QStringLiteral("audio/x-opus+ogg"),
        QStringLiteral("audio/mp4"),
        QStringLiteral("audio/aac"),
        QStringLiteral("audio/x-mpegurl"),
        QStringLiteral("audio/x-scpls"),
        QString::fromLatin1(kAlbumMimeType),
    };
}

}  // namespace wavelon
