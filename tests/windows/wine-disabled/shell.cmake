# Tests of tests/shell that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# SettingsStore.UsersStore: reads the Linux user's Tarnwick.conf; the
#   Windows store is the registry (test_platform_windows checks it).
# SettingsStore.KeysMatch: repairs a hand-written key's case in the Linux
#   file; on Windows QSettings itself reads INI keys without regard to case
#   and keeps the file's spelling, as the registry does.
set_tests_properties(
  SettingsStore.KeysMatchWhateverTheirCaseAndKeepOneSpelling
  SettingsStore.UsersStoreIsTarnwickConfWithAGlimmerpressSection
  PROPERTIES DISABLED TRUE)
