#pragma once

#include "core/FileStore.h"

namespace wavelon {

// What the user is told for the system's error number.
FileError fileErrorOf(int errorNumber);

}  // namespace wavelon
