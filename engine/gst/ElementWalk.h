#pragma once

#include <gst/gst.h>

#include <functional>

namespace wavelon {

// True when `matches` holds for one of the elements an iterator yields; stops at the
// first. Takes the iterator and frees it. A bin that changes while it is walked is
// walked again from the start, so an element added meanwhile is not missed.
bool anyElement(GstIterator* elements, const std::function<bool(GstElement*)>& matches);

// True when the element was made by the factory of that name.
bool madeBy(GstElement* element, const char* factoryName);

}  // namespace wavelon
