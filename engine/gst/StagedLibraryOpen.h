#pragma once

#include <functional>
#include <string>
#include <vector>

namespace wavelon {

// A codec library such as libavcodec brings some eighty libraries along (image, video
// and speech codecs) that an audio decoder never calls. Loading them binds and relocates
// each one, which leaves megabytes of their code, symbol and relocation tables resident
// although nothing reads them again. Opening the library in stages, each dependency on
// its own after its own dependencies, gives back those clean pages after every stage, so
// they never add up: only the pages written while binding stay, and code that runs later
// is read again from the page cache when it does.

// The DT_NEEDED names of the ELF shared object or program at `path`, in their order;
// empty when the file cannot be read as one.
std::vector<std::string> neededLibraries(const std::string& path);

// dlopen(name, RTLD_NOW | RTLD_LOCAL) with the dependencies opened first, one at a
// time, and the clean pages of every library mapped meanwhile given back, the last time
// after `firstUse` ran on the opened handle (one-time set-up that reads code and tables
// no later call needs). Returns the handle, or null when the library cannot be opened.
void* openLibraryInStages(const std::string& name, const std::function<void(void*)>& firstUse = {});

// Gives back the clean pages of every loaded library, for one when the program has set
// itself up: what it read only then (Unicode tables, bus and window system set-up, font
// scanning) stays in the page cache, and what it reads on is read again on first use.
void giveBackCleanLibraryPages();

}  // namespace wavelon
