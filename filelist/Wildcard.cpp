/*
 * Case-insensitive file-name wildcards. Glob handles "*" and "?". WildcardMatch adds one fallback:
 * a pattern ending in ".*" is tried again without it against a name that has no dot.
 */
#include "filelist/Wildcard.h"

namespace gp {

namespace {

bool Equal(QChar a, QChar b) { return a == b || a.toCaseFolded() == b.toCaseFolded(); }

// Iterative glob with single-star backtracking: linear in practice, never
// exponential on patterns like "*a*a*a*b".
bool Glob(const QString& name, const QString& pattern)
{
    // starP is the last star seen (-1 for none), and starN is where in the name that star's match
    // currently ends. On a mismatch the star takes one more character and matching resumes just
    // after it.
    qsizetype n = 0, p = 0, starP = -1, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == u'?' || (pattern[p] != u'*' && Equal(pattern[p], name[n])))) {
            ++n;
            ++p;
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
    // Stars left at the end can match nothing, so "abc*" matches "abc".
    while (p < pattern.size() && pattern[p] == u'*')
        ++p;
    return p == pattern.size();
}

}  // namespace

bool WildcardMatch(const QString& name, const QString& pattern)
{
    if (Glob(name, pattern))
        return true;
    // For example, "readme" fails "*.*" because it has no dot, but matches the remaining "*".
    if (pattern.endsWith(QStringLiteral(".*")) && !name.contains(u'.'))
        return Glob(name, pattern.chopped(2));
    return false;
}

}  // namespace gp
