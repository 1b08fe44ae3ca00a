# Tests of tests/shell that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# SettingsStore: the Windows store is the registry (i23b); these tests
# read and write the Linux build's Tarnwick.conf.
set_tests_properties(
  SettingsStore.ByteOrderMarkIsNoDamage
  SettingsStore.DamagedFileKeepsWhatCanBeReadAndIsRewrittenWhole
  SettingsStore.EverySaveIsOnDiskAtOnceAndReadsBackExactly
  SettingsStore.HandWrittenCommasReadBackExactly
  SettingsStore.KeysMatchWhateverTheirCaseAndKeepOneSpelling
  SettingsStore.ReadersConvertOrFallBackToTheDefault
  SettingsStore.UnwritableStoreWarnsOnceAndGoesOn
  SettingsStore.UsersStoreIsTarnwickConfWithAGlimmerpressSection
  PROPERTIES DISABLED TRUE)
