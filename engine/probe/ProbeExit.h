#pragma once

namespace wavelon {

// Exit statuses of the probe program that are not a crash.
inline constexpr int kProbeExitOutOfMemory = 3;  // an allocation failed at its memory limit
inline constexpr int kProbeExitRetired = 4;      // its CPU time is spent: start another

}  // namespace wavelon
