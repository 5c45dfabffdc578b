#pragma once

#include <gst/gst.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace wavelon {

// The URI under which the pipeline reads bytes the engine holds in memory.
inline constexpr const char* kMemorySourceUri = "appsrc://";

// Hands the whole of `bytes` to a freshly created app source, followed by its end,
// so the pipeline can read and type-find them like a file.
void feedMemorySource(GstElement* source, const std::shared_ptr<const std::vector<uint8_t>>& bytes);

}  // namespace wavelon
