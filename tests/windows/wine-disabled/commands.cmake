# Tests of tests/commands that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# CommandDispatch: the demo video's path is expected with '/'.
set_tests_properties(
  CommandDispatch.DemoVideoIsTheFirstFileOrTheFolderOrNothing
  PROPERTIES DISABLED TRUE)
