#pragma once
// `PushButton1_Click`: the options tab's button that finds a player for the
// SWF results by opening a web search in the user's browser.

namespace gp {

class Desktop;
class Dialogs;

void PushButton1_Click(Desktop& desktop, Dialogs& dialogs);

}  // namespace gp
