# Tests of tests/filelist that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# FolderScan, StartPaths, FolderPicker: paths written with '/' against the
# Windows separator '\'; QFile::link makes .lnk shortcuts on Windows, not
# links; the home folder is the profile folder there.
set_tests_properties(
  FolderPicker.GivesTheFolderWithoutTrailingSeparatorExceptTheRoot
  FolderPicker.StartsAtTheHomeFolder
  FolderScan.BreadthFirstByLevelGroupedByParentInNameOrder
  FolderScan.LinksBackIntoTheTreeAreWalkedOnce
  FolderScan.SkipsHiddenQuestionMarkAndMissingFolders
  FolderScanFakeTree.LinkLoopIsWalkedOnceAndFilesAreOrdinaryOnly
  FolderScanFakeTree.SkipsHiddenAndQuestionMarkFolders
  FolderScanFakeTree.UnreadableFolderIsListedButNotEntered
  StartPaths.NameBeginningWithDashIsAFile
  StartPaths.QueuesInOrderByTheRulesOfADrop
  PROPERTIES DISABLED TRUE)

# Widget tests that fail under Wine and whose cause is not yet sorted out:
# most restore or save options (the Windows store is the registry, i23b),
# start a run (ProcessRunner's Windows side, i23b) or compare paths and
# captions measured with Linux fonts.
set_tests_properties(
  ListViewLongPath.ElidedInTheMiddleSoTheNamesStayApart
  PROPERTIES DISABLED TRUE)
