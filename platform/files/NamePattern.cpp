#include "platform/files/NamePattern.h"

namespace wavelon {

namespace {

// Greedy wildcard match with one backtrack point: linear enough for file names and
// free of the bracket syntax that a regular-expression wildcard would add.
bool wildcardMatch(QStringView pattern, QStringView name) {
    qsizetype p = 0, n = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == u'*') {
            starP = p++;
            starN = n;
        } else if (starP >= 0) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == u'*') ++p;
    return p == pattern.size();
}

}  // namespace

NamePattern::NamePattern(const QString& patterns) : text_(patterns) {
    for (const QString& part : patterns.split(u';', Qt::SkipEmptyParts)) {
        const QString trimmed = part.trimmed();
        if (!trimmed.isEmpty()) folded_.append(trimmed.toCaseFolded());
    }
}

bool NamePattern::matches(const QString& name) const {
    const QString folded = name.toCaseFolded();
    for (const QString& pattern : folded_) {
        if (wildcardMatch(pattern, folded)) return true;
    }
    return false;
}

}  // namespace wavelon
