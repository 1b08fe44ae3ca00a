# Tests of tests/commands that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# (none left)
