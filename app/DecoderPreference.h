#pragma once

namespace wavelon {

// Makes GStreamer pick mpg123 for MPEG audio where libav's decoder would tie with it on
// rank (and win by name): the same sound, without loading all of ffmpeg's libraries
// into the player for the most common files. Initialises GStreamer if needed.
void preferLeanDecoders();

}  // namespace wavelon
