// The copy catalogue over a fixture copy table: chapter 1 (11 -> 12 -> 13), whose last copy opens
// chapter 2 (21 -> 22, and 23 with a successor that has no row), the type-4 copy 101 of chapter
// 100 linked to copy 12, and a successor cycle in chapter 3.
using System;
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData;
using GameScripts.GameData.Copies;
using NUnit.Framework;
using socket_struct;

namespace GameDataTests
{
    [TestFixture]
    public class CopyCatalogTests
    {
        static readonly string[] Columns =
        {
            "column1", "column2", "column4", "column5", "column6", "column9", "column11", "column12", "column17", "column18",
            "part1", "part2", "part3", "part4", "part5",
        };

        static object[] Copy(int id, int chapter, string successors, int type = 1, int link = -1, int category = 5)
        {
            return new object[] { id, "Copy " + id, 7, link, type, category, chapter, successors, "A" + id, "B" + id, 1, 2, 3, 4, 5 };
        }

        static DataTableScope Tables(string open = "12,x,22", string unlocked = "1,2,0,500,100", string marked = "")
        {
            var scope = new DataTableScope().Put(31, Columns,
                Copy(11, 1, "12"), Copy(12, 1, "13"), Copy(13, 1, "21"), Copy(21, 2, "22"), Copy(22, 2, null, 1, -1, 0),
                Copy(23, 2, "98,22", 1, -1, 0), Copy(101, 100, "", 4, 12, 0), Copy(31, 3, "32", 1, -1, 0), Copy(32, 3, "31", 1, -1, 0),
                Copy(33, 3, "", 1, -1, 0));
            var player = (SocketStruct102)DataTableScope.Hub.selfInfo;
            player.Field18 = open;
            player.Field19 = unlocked;
            player.Field20 = marked;
            return scope;
        }

        static GameCopyCatalog Catalog { get { return DataTableScope.Hub.gameCopyCatalog; } }

        [Test]
        public void LoadingFillsThePassedOpenAndUnlockedChaptersAndTheTopChapters()
        {
            using (var scope = Tables(marked: "11,,abc,11,13"))
            {
                Catalog.LoadProgress(new[] { new PassedCopyEntry(11, 3), new PassedCopyEntry(99, 1) });
                CollectionAssert.AreEqual(new[] { 11 }, Catalog.FindInPrimary(1));
                Assert.AreEqual(3, Catalog.GetCopy(11).GetBestResult());
                Assert.IsTrue(scope.logged.Any(l => l.Contains("99")), "a passed copy without a row is logged and skipped");
                CollectionAssert.AreEqual(new[] { 12 }, Catalog.FindInSecondary(1));
                CollectionAssert.AreEqual(new[] { 22 }, Catalog.FindInSecondary(2));
                Assert.IsTrue(Catalog.IsPassed(11) && Catalog.IsOpen(12) && !Catalog.IsOpen(11) && !Catalog.IsPassed(98));
                Assert.AreEqual(2, Catalog.GetTopNormalChapter());
                Assert.AreEqual(100, Catalog.GetTopType4Chapter());
                Assert.AreEqual(-1, Catalog.GetTopType5Chapter(), "chapters 0 and 500 are ignored");
                CollectionAssert.AreEquivalent(new[] { 11, 13 }, Catalog.GetMarkedCopies().Keys, "empty, non-number and repeated pieces are skipped");
                Assert.AreEqual(3, scope.logged.Count(l => l.Contains("marked")));
                Assert.AreEqual(101, Catalog.FindType4ByKey(12));
                Assert.AreEqual(-1, Catalog.FindType3ByKey(12));
                Assert.IsNull(Catalog.GetNewLinkedCopies(), "an empty list reads as null");
            }
        }

        [Test]
        public void APassedCopyOpensItsSuccessorsAndKeepsTheBestResult()
        {
            using (var scope = Tables())
            {
                Catalog.LoadProgress(new[] { new PassedCopyEntry(11, 3) });
                Catalog.OnCopyPassed(new PassedCopyEntry(12, 5));
                CollectionAssert.AreEqual(new[] { 11, 12 }, Catalog.FindInPrimary(1));
                CollectionAssert.AreEqual(new[] { 13 }, Catalog.FindInSecondary(1));
                CollectionAssert.AreEqual(new[] { 101 }, Catalog.GetNewLinkedCopies(), "the copy linked to 12 became reachable");
                Assert.AreEqual(12, Catalog.GetLastPassedCopy());

                Catalog.SetLastPassedCopy(-1);
                Catalog.OnCopyPassed(new PassedCopyEntry(12, 4));
                Assert.AreEqual(5, Catalog.GetCopy(12).GetBestResult(), "a lower result changes nothing");
                Assert.AreEqual(-1, Catalog.GetLastPassedCopy());
                CollectionAssert.AreEqual(new[] { 11, 12 }, Catalog.FindInPrimary(1), "never twice");

                Catalog.OnCopyPassed(new PassedCopyEntry(13, 1));
                CollectionAssert.AreEqual(new[] { 22, 21 }, Catalog.FindInSecondary(2), "the successor opens in its own chapter, appended (only the passed copy's chapter is sorted)");
                Assert.IsTrue(Catalog.IsChapterUnlocked(2));
                Assert.AreEqual(2, Catalog.GetTopNormalChapter(), "replaying chapter 1 keeps the top chapter");

                Catalog.OnCopyPassed(new PassedCopyEntry(23, 1));
                Assert.IsTrue(scope.logged.Any(l => l.Contains("98")), "the successor without a row is logged");
                CollectionAssert.Contains(Catalog.FindInSecondary(2), 22, "the successors after it still open");
                Catalog.OnCopyPassed(new PassedCopyEntry(97, 1));
                Assert.IsNull(Catalog.GetCopy(97));
            }
        }

        [Test]
        public void TheWalkBackEndsAtTheChainsEndsAndOnACycle()
        {
            using (Tables(open: "12,33"))
            {
                Catalog.LoadProgress(new PassedCopyEntry[0]);
                Assert.AreEqual(12, Catalog.FindLinked(12), "an open copy is its own link");
                Assert.AreEqual(12, Catalog.FindLinked(13), "13 walks back to 12");
                Assert.AreEqual(-1, Catalog.FindLinked(11), "11 has no predecessor");
                Assert.AreEqual(-1, Catalog.FindLinked(21), "chapter 2 has no open list");
                Assert.AreEqual(-1, Catalog.FindLinked(31), "31 and 32 precede each other");
                Assert.AreEqual(0, Catalog.GetCopy(11).GetPrevId());
                Assert.AreEqual(0, Catalog.GetCopy(11).prevId, "and it is kept");
                Assert.AreEqual(31, Catalog.GetCopy(32).GetPrevId());
            }
        }

        [Test]
        public void TheRandomCopyIsOneOfTheFirstThreeOfCategory5()
        {
            using (Tables())
            {
                var random = new Random(87);
                GameDataClock.range = (min, max) => random.Next(min, max);
                var picked = new HashSet<int>();
                for (int i = 0; i < 200; i++)
                    picked.Add(GameCopyCatalog.PickRandomCategory5());
                CollectionAssert.AreEquivalent(new[] { 11, 12, 13 }, picked, "21 is the fourth of category 5");
            }
        }

        [Test]
        public void ARepeatedLinkKeyKeepsTheFirstCopyAndTheRestOfTheIndex()
        {
            using (var scope = new DataTableScope().Put(31, Columns, Copy(1, 100, "", 4, 5), Copy(2, 100, "", 4, 5), Copy(3, 100, "", 3, 6), Copy(4, 1, "", 2, 7)))
            {
                Assert.AreEqual(1, Catalog.FindType4ByKey(5));
                Assert.AreEqual(3, Catalog.FindType3ByKey(6), "the rows after the repeat are indexed");
                Assert.AreEqual(4, Catalog.FindType2ByKey(7));
                Assert.AreEqual(1, scope.logged.Count);
            }
        }
    }
}
