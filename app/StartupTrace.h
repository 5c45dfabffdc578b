#pragma once

namespace wavelon {

// With WAVELON_STARTUP_TRACE set (non-empty), prints "startup <phase> <ms>" on standard
// error: the milliseconds since the process started, one decimal. Otherwise nothing.
// `phase` is one word. Safe to call from any thread.
void traceStartup(const char* phase);

}  // namespace wavelon
