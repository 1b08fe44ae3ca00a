#pragma once
#include "platform/Desktop.h"

namespace gp {

// The user's programs, through QDesktopServices.
class QtDesktop : public Desktop {
public:
    bool Open(const QString& target) override;
};

}  // namespace gp
