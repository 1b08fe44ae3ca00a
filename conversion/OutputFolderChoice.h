#pragma once
// `PushButton2_Click`: the "..." button beside the output folder box. The
// chosen folder, always ending with a separator, becomes the text of Text2,
// whose change handling saves it.

#include "conversion/NumberedSteps.h"

#include <vector>

namespace gp {

class Dialogs;
class RunOptions;

void PushButton2_Click(Dialogs& dialogs, RunOptions& options);

// Its numbered steps, with fresh working values.
std::vector<NumberedStep> PushButton2_ClickSteps(Dialogs& dialogs, RunOptions& options);

}  // namespace gp
