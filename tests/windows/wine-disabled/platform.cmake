# Tests of tests/platform that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# PathUtils: the texts are POSIX paths ("/a/b.gif"); the desktop case fakes
#   $HOME and XDG's desktop, while Windows asks the shell's known folder
#   (test_platform_windows checks that).
# OutputFolder: expects the POSIX error texts ("Not a directory"); Windows
#   gives its own ("Directory name invalid.").
# FileSystem: QFile::link makes a .lnk shortcut on Windows, an ordinary file.
# ProcessRunner: the fake converter reads its arguments in the ANSI code page
#   and writes its output in text mode (CRLF), and the crash and start
#   failure cases expect a POSIX signal and errno texts. Windows' start of
#   the real converter is checked by test_platform_windows.
set_tests_properties(
  FileSystem.FileExistsAndHasBadCharactersAreOneQuery
  OutputFolder.MakeCreatesEveryMissingParentOrSaysWhyNot
  OutputFolder.ProbeTellsMissingFromUnusableAndLeavesNothingBehind
  PathUtils.ATildeStandsForHomeOnlyAtTheStart
  PathUtils.DesktopFolderIsTheHomeFolderWhenThereIsNoDesktop
  PathUtils.FileNameIsWhatFollowsTheLastSeparator
  PathUtils.StripExtensionLooksAtTheWholeText
  ProcessRunner.CrashIsNeverSuccessAndBothOutputsAreKept
  ProcessRunner.MegabytesOnStandardInputArriveWholeWhileTheWindowLives
  ProcessRunner.OddPathsReachTheChildAsSingleArguments
  ProcessRunner.StandardErrorIsDecodedInWholeLines
  ProcessRunner.StartFailuresGiveTheSystemsReason
  PROPERTIES DISABLED TRUE)
