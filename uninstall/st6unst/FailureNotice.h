#pragma once

#include <string>

namespace wavelon {

// Tells the user what went wrong: always on stderr, and in a message box as well when a
// desktop session is there to show it. Tests run the tool on Qt's offscreen platform,
// where the box is left out because nobody could close it.
void showFailureNotice(const std::string& text, int& argc, char** argv);

}  // namespace wavelon
