#pragma once

#include <array>

namespace wavelon {

// One link label of the information window: the address it opens and the caption
// that shows it. The caption is display text only; a click always opens the target.
struct InfoLink {
    const char* label;
    const char* target;
    const char* caption;
};

// Public sites for people who collect and play music files: tags and cover data, free
// recordings, sounds, an audio archive, and sound set-up help for the desktop.
// Label1 shows its address without the trailing "/"; Label4's caption ends in a line
// break that its target does not have.
inline constexpr std::array<InfoLink, 5> kInfoLinks = {{
    {"Label6", "https://musicbrainz.org/", "https://musicbrainz.org/"},
    {"Label1", "https://freemusicarchive.org/", "https://freemusicarchive.org"},
    {"Label2", "https://freesound.org/", "https://freesound.org/"},
    {"Label3", "https://archive.org/details/audio", "https://archive.org/details/audio"},
    {"Label4", "https://wiki.debian.org/Sound", "https://wiki.debian.org/Sound\n"},
}};

}  // namespace wavelon
