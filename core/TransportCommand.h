#pragma once

namespace wavelon {

// The sequencer's five transport commands; on the main window each is the click of one
// image, and a command given elsewhere shows on that image.
enum class TransportCommand { Previous, Stop, Play, Pause, Next };

}  // namespace wavelon
