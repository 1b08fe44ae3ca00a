# Tests of tests/filelist that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# FolderScan: a folder named "what?" cannot exist on Windows, and QFile::link
#   makes .lnk shortcuts there, not links (FolderScanFakeTree has both cases).
# FolderScanFakeTree: the in-memory tree is addressed by POSIX "/" paths; the
#   walk joins with '\' on Windows. The Linux run checks the walk's logic.
# FolderPicker, StartPaths: expected paths written as POSIX paths ("/a/b");
#   the home folder is the profile folder there.
set_tests_properties(
  FolderPicker.GivesTheFolderWithoutTrailingSeparatorExceptTheRoot
  FolderPicker.StartsAtTheHomeFolder
  FolderScan.LinksBackIntoTheTreeAreWalkedOnce
  FolderScan.SkipsHiddenQuestionMarkAndMissingFolders
  FolderScanFakeTree.LinkLoopIsWalkedOnceAndFilesAreOrdinaryOnly
  FolderScanFakeTree.SkipsHiddenAndQuestionMarkFolders
  FolderScanFakeTree.UnreadableFolderIsListedButNotEntered
  StartPaths.NameBeginningWithDashIsAFile
  StartPaths.QueuesInOrderByTheRulesOfADrop
  PROPERTIES DISABLED TRUE)
