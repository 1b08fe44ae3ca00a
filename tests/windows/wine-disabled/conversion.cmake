# Tests of tests/conversion that the Windows build leaves out under Wine
# (ctest shows them as Disabled). Included after the tests are listed.
# ConversionPlan: the expected command lines and output paths are written
#   as POSIX paths ("/out/a.swf"); on Windows a text without '\' is one file
#   name, so the plan is right and the expectations are not.
# ConversionRunTest, LongRunTest: queues and expected messages written as
#   "/q/a.gif", which on Windows is one file name (its output lands beside
#   the folder text, not in it), and many to one expected with its list on
#   standard input, which Windows uses only when the command line would be
#   too long (there the inputs stand on the line).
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
  ConversionRunTest.ExistingOutputsAreReplacedKeptOrSkippedAsChosen
  ConversionRunTest.ManyToOneFailureIsNeverHiddenByAnEarlierOutput
  ConversionRunTest.ManyToOneSuccessNamesTheOutputAfterTheReset
  ConversionRunTest.NamesWithoutExtensionConvertAndOnlyANamelessPathIsReported
  ConversionRunTest.OneToOneJudgesEveryEntry
  ConversionRunTest.OneToOneShowsTheResultBeforeTheReset
  ConversionRunTest.PlayOnceAsksTheConverterForOnePlayOfTheSlideshowOnly
  ConversionRunTest.QueuesFarBeyondTheArgumentLimitReachTheConverterWhole
  ConversionRunTest.SameNamedEntriesNeverReplaceWhatThisRunWrote
  ConversionRunTest.TheCommaADelayBoxAcceptsIsTheDelayTheConverterGets
  ConversionRunTest.TheOutputFolderIsLookedAtOnceBeforeAnythingConverts
  LongRunTest.AStoppedRunStartedAgainWithSkipMakesExactlyWhatIsMissing
  LongRunTest.EntriesRemovedOrAddedDuringTheRunShiftNoOtherEntryOut
  LongRunTest.SeveralConvertersRunAtOnceAndEverythingElseStaysAsInOneAtATime
  LongRunTest.StopEndsEveryConverterKeepsTheQueueAndSaysWhatWasDone
  LongRunTest.TheBarCountsEntriesAndOnceItCanTellSaysTheTimeLeft
  PROPERTIES DISABLED TRUE)
