# Tests of tests/platform that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# PathUtils.DesktopFolder: fakes $HOME and XDG's desktop, while Windows asks
#   the shell's known folder (test_platform_windows checks that).
# OutputFolder: expects the POSIX error texts ("Not a directory"); Windows
#   gives its own ("Directory name invalid.").
# FileSystem: QFile::link makes a .lnk shortcut on Windows, an ordinary file.
# ProcessRunner.StartFailures: expects the POSIX errno texts (E2BIG, EACCES
#   for a file without mode x), and Wine starts a command line beyond
#   Windows' 32,767 characters.
set_tests_properties(
  FileSystem.FileExistsAndHasBadCharactersAreOneQuery
  OutputFolder.MakeCreatesEveryMissingParentOrSaysWhyNot
  OutputFolder.ProbeTellsMissingFromUnusableAndLeavesNothingBehind
  PathUtils.DesktopFolderIsTheHomeFolderWhenThereIsNoDesktop
  ProcessRunner.StartFailuresGiveTheSystemsReason
  PROPERTIES DISABLED TRUE)
