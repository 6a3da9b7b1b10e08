// The stage progress over a fixture stage table (chapter 1: stages 1-3, chapter 2: 4 and 5,
// chapter 18: 6) and chapter table (bonuses 50 and 80; chapter 18 has no row).
using System.Collections.Generic;
using GameScripts.GameData.Stages;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class StageProgressTests
    {
        static readonly string[] StageColumns = { "id", "valueB", "chapter", "column4", "linkedStage", "mapX", "mapY", "valueH", "markerKey", "column10", "column11", "valueL", "score" };

        static object[] Stage(int id, int chapter, int linked, int score) { return new object[] { id, 0, chapter, 0, linked, id * 10, id * 20, 0, 100 + id, 0, 0, 0, score }; }

        static StageProgress Loaded(DataTableScope scope)
        {
            scope.Put(43, StageColumns, Stage(1, 1, 4, 10), Stage(2, 1, 9, 10), Stage(3, 1, 0, 20), Stage(4, 2, 0, 15), Stage(5, 2, 0, 25), Stage(6, 18, 0, 5))
                 .Put(48, new[] { "id", "title", "bonus" }, new object[] { 1, "Forest Road", 50 }, new object[] { 2, "Old Mine", 80 });
            StageProgress progress = DataTableScope.Hub.stageProgress;
            progress.LoadRecords();
            return progress;
        }

        [Test]
        public void NextStageRunsFromTheLowestStageToMinusOneAfterTheHighest()
        {
            using (var scope = new DataTableScope())
            {
                StageProgress progress = Loaded(scope);
                Assert.AreEqual(1, progress.NextStage(1));
                Assert.AreEqual(10000, progress.NextStage(5), "a chapter without stages");
                progress.MarkStageCleared(1);
                Assert.AreEqual(2, progress.NextStage(1));
                progress.MarkStageCleared(3);
                Assert.AreEqual(-1, progress.NextStage(1), "the highest stage is cleared, stage 2 is not");
                Assert.AreEqual(10 + 20 + 50, progress.GetChapterScore(1), "the last stage adds its score and the chapter's bonus");
                progress.MarkStageCleared(2);
                Assert.AreEqual(3, progress.GetHighestCleared(1), "replaying an earlier stage keeps the highest");
                Assert.IsTrue(progress.FindNode(2).IsCleared());
                Assert.IsNull(progress.FindNode(77));
            }
        }

        [Test]
        public void ServerProgressReplacesScoresAndCountsTheBonusOnce()
        {
            using (var scope = new DataTableScope())
            {
                StageProgress progress = Loaded(scope);
                var server = new Dictionary<int, ChapterProgress>
                {
                    { 1, new ChapterProgress { chapter = 1, stageIds = { 1, 2, 3 } } },
                    { 3, new ChapterProgress { chapter = 3, stageIds = { 77 } } },
                    { 2, new ChapterProgress { chapter = 2, stageIds = { 4 } } },
                };
                progress.ApplyServerProgress(server);
                progress.ApplyServerProgress(server);
                Assert.AreEqual(90, progress.GetChapterScore(1), "complete: stages and bonus, once");
                Assert.AreEqual(15, progress.GetChapterScore(2), "incomplete: no bonus");
                Assert.AreEqual(3, progress.GetHighestCleared(1));
                Assert.AreEqual(4, progress.GetHighestCleared(2));
                Assert.AreEqual(-1, progress.GetHighestCleared(3), "a chapter of unknown stages only");
            }
        }

        [Test]
        public void AChapterOutsideOneToSeventeenReadsEmptyAndIsMadeOnWrite()
        {
            using (var scope = new DataTableScope())
            {
                StageProgress progress = Loaded(scope);
                Assert.AreEqual(-1, progress.GetHighestCleared(18));
                Assert.AreEqual(0, progress.GetChapterScore(18));
                Assert.AreEqual(6, progress.NextStage(18));
                progress.MarkStageCleared(6);
                Assert.AreEqual(6, progress.GetHighestCleared(18));
                Assert.AreEqual(5, progress.GetChapterScore(18), "no chapter row, no bonus");
            }
        }

        [Test]
        public void LinkedStagesAndEntries()
        {
            using (var scope = new DataTableScope())
            {
                StageProgress progress = Loaded(scope);
                StageNode first = progress.FindNode(1);
                Assert.AreEqual(40f, StageRecord.GetLinkedPosition(first).x);
                Assert.AreEqual(2, StageRecord.GetLinkedChapter(first));
                Assert.AreEqual(104, StageRecord.GetLinkedMarkerKey(first));
                Assert.AreEqual(-1, StageRecord.GetLinkedChapter(progress.FindNode(2)), "stage 9 does not exist");
                Assert.AreEqual(2, progress.GetMarkers().Count, "one marker per chapter row");
                Assert.AreSame(progress.GetMarkers()[0], progress.FindMarker(101));

                progress.SetEntry(new StageEntry { id = 1, value = 5 });
                Assert.AreEqual(0, progress.GetEntryValue(1), "no list yet");
                progress.SetExtraEntries(new List<StageEntry>());
                progress.SetEntry(new StageEntry { id = 1, value = 5 });
                progress.SetEntry(new StageEntry { id = 1, value = 6 });
                Assert.AreEqual(6, progress.GetEntryValue(1));
                Assert.AreEqual(0, progress.IndexOfEntry(new StageEntry { id = 1 }));
            }
        }
    }
}
