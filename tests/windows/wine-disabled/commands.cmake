# Tests of tests/commands that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# CommandDispatch: the demo video's path is expected with '/'.
set_tests_properties(
  CommandDispatch.DemoVideoIsTheFirstFileOrTheFolderOrNothing
  PROPERTIES DISABLED TRUE)

# Widget tests that fail under Wine and whose cause is not yet sorted out:
# most restore or save options (the Windows store is the registry, i23b),
# start a run (ProcessRunner's Windows side, i23b) or compare paths and
# captions measured with Linux fonts.
set_tests_properties(
  CommandBars.ToolbarButtonsCaptionsIdsWidthsAndIcons
  PROPERTIES DISABLED TRUE)
