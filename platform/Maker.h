#pragma once
// The maker's addresses, defined once. The domain is a reserved example
// domain until real addresses exist.

#include <QString>

namespace gp::maker {

inline QString SiteName() { return QStringLiteral("Tarnwick.example"); }
inline QString HomePage() { return QStringLiteral("https://tarnwick.example/"); }
inline QString FaqPage() { return QStringLiteral("https://tarnwick.example/question/"); }
inline QString ContactPage() { return QStringLiteral("https://tarnwick.example/contact/"); }
inline QString SupportEmail() { return QStringLiteral("support@tarnwick.example"); }

// The public search engine that finds a movie player for the results.
inline QString PlayerSearch() { return QStringLiteral("https://www.google.com/search?as_q=flash+movie+player+1.5"); }

}  // namespace gp::maker
