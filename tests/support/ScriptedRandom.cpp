/*
 * Hands out listed draws front first, each once, before using the fallback.
 */
#include "tests/support/ScriptedRandom.h"

namespace wavelon::testing {

double ScriptedRandom::next() {
    if (draws.empty()) return fallback.next();
    const double d = draws.front();
    draws.pop_front();
    return d;
}

}  // namespace wavelon::testing
