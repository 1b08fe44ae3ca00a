#pragma once
// Opening documents, folders and web addresses with the user's programs.

#include <QString>

namespace gp {

class Desktop {
public:
    virtual ~Desktop() = default;
    // Opens a web address (http/https/mailto) in the browser, or a local file
    // or folder with its associated program. The outcome is not examined by
    // callers; the result only says whether the platform accepted it.
    virtual bool Open(const QString& target) = 0;
};

}  // namespace gp
