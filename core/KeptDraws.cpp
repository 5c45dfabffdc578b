/*
 * A shared queue lets draws be read ahead of next() without changing the sequence that it returns.
 */
#include "core/KeptDraws.h"

namespace wavelon {

double KeptDraws::next() {
    if (kept_.empty()) return source_.next();
    const double d = kept_.front();
    kept_.pop_front();
    return d;
}

double KeptDraws::Lookahead::next() {
    if (read_ == draws_.kept_.size()) draws_.kept_.push_back(draws_.source_.next());
    return draws_.kept_[read_++];
}

}  // namespace wavelon
