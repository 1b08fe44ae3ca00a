# Tests of tests/platform that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# Under Wine these fail for want of the Windows behaviour (i23b) or of
# portable expectations (the tests still write paths with '/' while the
# Windows build's separator is '\', and expect POSIX error texts):
#   PathUtils: '/'-written paths; the desktop folder is the shell's known
#     folder on Windows, not $HOME/Desktop (i23b).
#   OutputFolder, FileSystem: Windows' own error texts ("Directory name
#     invalid.") and names Windows cannot hold (i23b's output names).
#   ProcessRunner: CreateProcessW with one command line, standard input and
#     UTF-8 standard error not written yet (i23b).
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
