#pragma once
// `PushButton1_Click`: the options tab's button that finds a player for the
// SWF results by opening a web search in the user's browser.

#include "conversion/NumberedSteps.h"

#include <vector>

namespace gp {

class Desktop;
class Dialogs;

void PushButton1_Click(Desktop& desktop, Dialogs& dialogs);

// Its numbered steps, with fresh working values.
std::vector<NumberedStep> PushButton1_ClickSteps(Desktop& desktop);

}  // namespace gp
