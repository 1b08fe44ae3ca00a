#pragma once
// Command ids of the toolbar buttons (1000...) and menu items (2000...).
// Two controls for the same action still carry different ids.

namespace gp::command {

inline constexpr int kAddFilesButton = 1000;
inline constexpr int kAddFolderButton = 1001;
inline constexpr int kStartButton = 1002;
inline constexpr int kClearListButton = 1003;
// Shown only while a conversion run works; Escape chooses it.
inline constexpr int kStopButton = 1004;

inline constexpr int kAddFiles = 2000;
inline constexpr int kAddFolder = 2001;
inline constexpr int kClearSelected = 2002;
inline constexpr int kClearAll = 2003;
inline constexpr int kExit = 2004;
inline constexpr int kAdditionalHelp = 2007;
inline constexpr int kLoadSample = 2008;
inline constexpr int kDemoVideo = 2009;
inline constexpr int kFaq = 2010;
inline constexpr int kHomePage = 2011;
inline constexpr int kShowOptionsTab = 2012;
inline constexpr int kShowFilesTab = 2013;

}  // namespace gp::command
