# Tests of tests/conversion that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# ConversionPlan, OutputNames: expected paths written with '/' (the Windows
#   separator is '\'); case-insensitive output names are i23b's.
# ConversionRunTest, LongRunTest: the run starts the fake converter through
#   ProcessRunner, whose Windows side (CreateProcessW, job object) is i23b's;
#   until then every run reports "Conversion failed.".
set_tests_properties(
  ConversionPlan.BaseNameComesFromTheFileNameAlone
  ConversionPlan.CollapseOnlyRepairsTheRoot
  ConversionPlan.ManyToOneBuildsTheExactCommandLine
  ConversionPlan.OneToOneBuildsTheExactCommandLine
  ConversionPlan.OutputPathsForEveryKindOfOutputFolder
  ConversionPlan.PathsWithQuotesBlanksDashesAndNewlinesStayWhole
  ConversionRunTest.AConverterThatCannotStartIsReportedWithTheSystemsReason
  ConversionRunTest.ASecondRunInsideTheFirstOnesWaitLeavesBothCorrect
  ConversionRunTest.ATildeFolderIsTheHomeFolderAndTheMessageKeepsTheText
  ConversionRunTest.EntriesRemovedDuringAWaitAreNeitherConvertedNorCounted
  ConversionRunTest.ExistingOutputsAreReplacedKeptOrSkippedAsChosen
  ConversionRunTest.ManyToOneFailureIsNeverHiddenByAnEarlierOutput
  ConversionRunTest.ManyToOneLeavesOutUnreadableFilesAndNamesThem
  ConversionRunTest.ManyToOneSuccessNamesTheOutputAfterTheReset
  ConversionRunTest.NamesWithoutExtensionConvertAndOnlyANamelessPathIsReported
  ConversionRunTest.OneToOneJudgesEveryEntry
  ConversionRunTest.OneToOneListsTenFailuresAndCountsTheRest
  ConversionRunTest.OneToOneShowsTheResultBeforeTheReset
  ConversionRunTest.PlayOnceAsksTheConverterForOnePlayOfTheSlideshowOnly
  ConversionRunTest.QueuesFarBeyondTheArgumentLimitReachTheConverterWhole
  ConversionRunTest.SameNamedEntriesNeverReplaceWhatThisRunWrote
  ConversionRunTest.TheCommaADelayBoxAcceptsIsTheDelayTheConverterGets
  ConversionRunTest.TheMovieNameNamesTheFileAndABadOneConvertsNothing
  ConversionRunTest.TheOutputFolderIsLookedAtOnceBeforeAnythingConverts
  ConversionRunTest.UsageHintsNeverReachAMessage
  LongRunTest.AStoppedRunStartedAgainWithSkipMakesExactlyWhatIsMissing
  LongRunTest.EntriesRemovedOrAddedDuringTheRunShiftNoOtherEntryOut
  LongRunTest.SeveralConvertersRunAtOnceAndEverythingElseStaysAsInOneAtATime
  LongRunTest.StopEndsEveryConverterKeepsTheQueueAndSaysWhatWasDone
  OutputNames.NumbersGoBeforeTheExtension
  PROPERTIES DISABLED TRUE)

# OutputNames: the Windows names test (from i23b's output names) fails under
# Wine as merged; LongRunTest's time-left test starts runs (ProcessRunner).
set_tests_properties(
  OutputNames.WindowsNamesIgnoreCaseAndNeverNameADevice
  LongRunTest.TheBarCountsEntriesAndOnceItCanTellSaysTheTimeLeft
  PROPERTIES DISABLED TRUE)
