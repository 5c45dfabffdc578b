#pragma once

#include <string>

namespace wavelon {

// The folder the player keeps its state in between runs: $XDG_STATE_HOME/wavelon, or
// $HOME/.local/state/wavelon where XDG_STATE_HOME is unset or not an absolute path. ""
// when neither gives an absolute path.
std::string stateFolder();

// Makes `path` and every missing folder above it, each one private to the user. True
// when the folder exists afterwards; otherwise errno tells why.
bool makeFolders(const std::string& path);

}  // namespace wavelon
