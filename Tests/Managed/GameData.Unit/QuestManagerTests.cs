// The quest manager over a fixture quest table: the state sets after sign-in, the order of the
// update events, accepting, submitting and unlocking, the guide quest and the progress counters.
using System;
using System.Collections.Generic;
using System.Linq;
using System.Reflection;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using NUnit.Framework;

namespace GameDataTests
{
    [TestFixture]
    public class QuestManagerTests
    {
        static QuestManager Manager { get { return DataTableScope.Hub.questManager; } }

        static QuestStateEntry S(int id, int state) { return new QuestStateEntry(id, state); }

        // 1001 submitted, 1002 in progress, 1004 completed, 1005 acceptable; 9999 has no row.
        static void Load(DataTableScope scope)
        {
            scope.time = 40f;
            Manager.LoadQuestStates(new[] { new QuestCounterEntry(3000, 501, 3), new QuestCounterEntry(10, 1) },
                                    new[] { S(1001, 5), S(1002, 3), S(1004, 4), S(1005, 2), S(9999, 3), S(1006, 9) });
        }

        [Test]
        public void TheQuestListSortsEveryQuestIntoItsStateSet()
        {
            using (var scope = QuestFixture.Put(new DataTableScope()))
            {
                Load(scope);
                CollectionAssert.AreEqual(new[] { 1003, 1008 }, QuestFixture.Ids(Manager.GetLockedSet()), "kind 3 is never locked; 1006's unknown state only leaves the locked set");
                CollectionAssert.AreEqual(new[] { 1005 }, Manager.GetAcceptableSet());
                CollectionAssert.AreEqual(new[] { 1002 }, Manager.GetInProgressSet());
                CollectionAssert.AreEqual(new[] { 1004 }, Manager.GetCompletedSet());
                CollectionAssert.AreEqual(new[] { 1001 }, Manager.GetSubmittedSet());
                Assert.AreEqual(5, Manager.FindRecordById(1001).GetState(), "a submitted quest's record says so");
                Assert.AreEqual(40f, Manager.FindRecordById(1002).GetAcceptTime(), "a running quest counts its time from the load");
                Assert.AreEqual(1002, Manager.GetGuideQuest(), "kind 1 before kind 2");
                Assert.AreEqual(1, scope.logged.Count(l => l.Contains("1006")), "the unknown state is logged");
                Assert.IsNull(Manager.FindRecordById(9999));
                int logged = scope.logged.Count;
                Assert.IsNull(Manager.FindRecordById(0));
                Assert.AreEqual(logged, scope.logged.Count, "id 0 is no quest and logs nothing");

                Assert.IsTrue(Manager.PickGuideQuest(2));
                Assert.AreEqual(1004, Manager.GetGuideQuest(), "a completed quest wins over an acceptable one");
            }
        }

        [Test]
        public void AnUpdateRaisesCompletedThenStateChangedAndSkipsAQuestWithoutRecord()
        {
            using (var scope = QuestFixture.Put(new DataTableScope()))
            {
                Load(scope);
                var events = new List<string>();
                DataTableScope.Hub.QuestCompleted += id => events.Add("completed " + id);
                DataTableScope.Hub.QuestStateChanged += id => events.Add("changed " + id);

                Manager.ApplyStateUpdates(new[] { S(1002, 4), S(8888, 3), S(1005, 3), S(1007, 4) });
                CollectionAssert.AreEqual(new[] { "completed 1002", "changed 1002", "changed 1005" }, events);
                CollectionAssert.AreEqual(new[] { 1002, 1004 }, QuestFixture.Ids(Manager.GetCompletedSet()));
                CollectionAssert.AreEqual(new[] { 1005 }, Manager.GetInProgressSet());
                Assert.AreEqual(4, Manager.FindRecordById(1007).GetState(), "a listed quest changes only its record");
                Assert.IsFalse(Manager.GetCompletedSet().Contains(1007));
                Assert.IsTrue(scope.logged.Any(l => l.Contains("8888")));
            }
        }

        [Test]
        public void AcceptingSubmittingAndTheTwoUnlockPasses()
        {
            using (var scope = QuestFixture.Put(new DataTableScope()))
            {
                Load(scope);
                var unlocked = new List<int>();
                DataTableScope.Hub.QuestUnlocked += unlocked.Add;
                var accepted = new List<int>();
                DataTableScope.Hub.Signal114 += accepted.Add;

                scope.time = 70f;
                Manager.OnQuestAccepted(1005);
                QuestPojo_kx record = Manager.FindRecordById(1005);
                Assert.AreEqual(3, record.GetState());
                Assert.AreEqual(70f, record.GetAcceptTime());
                Assert.AreEqual(0, Manager.pairCounts[9][2], "its pair condition is tracked");
                CollectionAssert.AreEqual(new[] { 1005 }, accepted);

                Manager.ApplyStateUpdates(new[] { S(1002, 4) });
                Manager.pendingSubmit = 1002;
                Manager.OnQuestSubmitted(1002);
                CollectionAssert.AreEqual(new[] { 1003 }, unlocked, "1003 follows 1002 and its level 5 is reached; 1008 (no prerequisite) is not after 1002");
                Assert.AreEqual(2, Manager.FindRecordById(1003).GetState());
                Assert.AreEqual(-1, Manager.pendingSubmit);
                Assert.IsFalse(Manager.targetCounts.ContainsKey(501), "the released count has no other holder");

                unlocked.Clear();
                Manager.UnlockAll();
                CollectionAssert.IsEmpty(unlocked, "1008 lacks its item, 1006 waits for 1003");
                Assert.AreEqual(0, Manager.unlockScratch.Count);
            }
        }

        [Test]
        public void TheProgressHandlerIsSubscribedOnceHoweverOftenTheManagerResets()
        {
            using (new DataTableScope())
            {
                Manager.Reset();
                Manager.Reset();
                var handlers = (Delegate)typeof(GameEventHub).GetField("Signal140", BindingFlags.Instance | BindingFlags.NonPublic).GetValue(DataTableScope.Hub);
                Assert.AreEqual(1, handlers.GetInvocationList().Count(d => d.Target == Manager));
            }
        }

        // (type, target, sub-key, seconds after the accept) -> met; counters: type 10 at 1, 3000 of
        // 501 at 3, 30 of 7 at 1, 2000 of (9, 2) at 1; level 10; an empty bag.
        public static readonly object[] ConditionCases =
        {
            new object[] { -1, 99, 0, 0f, true },
            new object[] { 10, 1, 0, 0f, true }, new object[] { 10, 2, 0, 0f, false },
            new object[] { 190, 0, 0, 0f, true },
            new object[] { 30, 7, 0, 0f, true }, new object[] { 30, 8, 0, 0f, false },
            new object[] { 1000, 10, 0, 0f, true }, new object[] { 1000, 11, 0, 0f, false },
            new object[] { 2000, 9, 2, 0f, true }, new object[] { 2000, 9, 3, 0f, false },
            new object[] { 3000, 501, 3, 0f, true }, new object[] { 3000, 501, 4, 0f, false },
            new object[] { 4000, 5001, 0, 0f, true }, new object[] { 4000, 5001, 1, 0f, false },
            new object[] { 5000, 60, 0, 60f, false }, new object[] { 5000, 60, 0, 60.5f, true },
            new object[] { 20, 0, 0, 0f, false }, new object[] { 51, 0, 0, 0f, false }, new object[] { 61, 0, 0, 0f, false },
            new object[] { 71, 0, 0, 0f, false }, new object[] { 12345, 0, 0, 0f, false },
        };

        [TestCaseSource("ConditionCases")]
        public void ConditionTest(int type, int target, int subKey, float secondsAfter, bool met)
        {
            using (var scope = QuestFixture.Put(new DataTableScope()))
            {
                Manager.EnsureQuest(1006);
                QuestPojo_kx record = Manager.FindRecordById(1006);
                scope.time = 100f;
                record.MarkAccepted();
                Manager.LoadCounters(new[] { new QuestCounterEntry(10, 1), new QuestCounterEntry(3000, 501, 3), new QuestCounterEntry(30, 7, 1),
                                             new QuestCounterEntry(2000, 9, 2, 1) });
                scope.time = 100f + secondsAfter;
                Assert.AreEqual(met, record.IsConditionMet(new QuestCondition(type, target, subKey, 0)));
            }
        }

        [Test]
        public void AnUntrackedScalarFailsEvenATargetOfZero()
        {
            using (QuestFixture.Put(new DataTableScope()))
            {
                DataTableScope.Hub.questManager = new QuestManager();
                try
                {
                    Manager.EnsureQuest(1001);
                    Assert.IsFalse(Manager.FindRecordById(1001).IsConditionMet(new QuestCondition(31, 0, 0, 0)));
                    Assert.IsTrue(Manager.FindRecordById(1001).IsConditionMet(new QuestCondition(80, 0, 0, 0)), "type 80 starts at 0");
                }
                finally
                {
                    DataTableScope.Hub.questManager = new QuestManager();
                }
            }
        }

        // (type, target, sub-key, tracked twice, released with 1002 in progress) -> count afterwards
        // (-1: removed).
        public static readonly object[] TrackCases =
        {
            new object[] { 30, 7, 0, false, 4 },      // tracking again keeps the count
            new object[] { 3000, 777, 0, false, 0 },  // tracking again resets it
            new object[] { 3000, 501, 0, true, 0 },   // 1002 still holds it: reset, not removed
            new object[] { 3000, 777, 0, true, -1 },  // nobody holds it: removed
            new object[] { 2000, 9, 2, true, -1 },
        };

        [TestCaseSource("TrackCases")]
        public void TrackingAndReleasing(int type, int target, int subKey, bool release, int expected)
        {
            using (QuestFixture.Put(new DataTableScope()))
            {
                Manager.LoadQuestStates(new QuestCounterEntry[0], new[] { S(1002, 3) });
                var c = new QuestCondition(type, target, subKey, 0);
                Manager.TrackCondition(c);
                Manager.LoadCounters(new[] { new QuestCounterEntry(type, target, type == 2000 ? subKey : 4, 4) });
                if (release)
                    Manager.ReleaseCondition(c);
                else
                    Manager.TrackCondition(c);
                Dictionary<int, int> counts = type == 30 ? Manager.targetCountsB : type == 3000 ? Manager.targetCounts : Manager.pairCounts[target];
                int key = type == 2000 ? subKey : target;
                Assert.AreEqual(expected, counts.ContainsKey(key) ? counts[key] : -1);
            }
        }

        [Test]
        public void TheRecordReadsItsRowTheDescriptionAndTheDialogue()
        {
            using (QuestFixture.Put(new DataTableScope()))
            {
                Manager.LoadQuestStates(new[] { new QuestCounterEntry(3000, 501, 7) }, new QuestStateEntry[0]);
                QuestPojo_kx guard = Manager.FindRecordById(1006);
                CollectionAssert.AreEqual(new[] { 5000, 31, 10 }, guard.GetConditions().Select(c => c.type), "the first group lands in slot 2");
                Assert.AreEqual(0, guard.GetMissingLevel(), "no level requirement");
                Assert.AreEqual(0, Manager.FindRecordById(1003).GetMissingLevel(), "level 5 is reached at level 10");

                QuestPojo_kx wolves = Manager.FindRecordById(1002);
                Assert.AreEqual("Defeat the wolves (5/5) ", wolves.GetDescription(), "filled when the record is made, the count capped at the required count");
                Manager.LoadCounters(new[] { new QuestCounterEntry(3000, 501, 2) });
                Assert.AreEqual("Defeat the wolves (2/5) ", wolves.GetDescription(), "the server's counters reach the shown count");
                Assert.AreEqual("Elder Maren", wolves.GetGiverName());
                Assert.AreEqual("Smith Oddo", wolves.GetTurnInGiverName());

                QuestPojo_kx first = Manager.FindRecordById(1001);
                List<QuestDialogueLine> lines = first.GetFirstDialogue();
                CollectionAssert.AreEqual(new[] { 1, 0, 1 }, lines.Select(l => l.speaker));
                Assert.AreEqual("Welcome, Ayla.", lines[0].text);
                Assert.AreEqual("I am ready.EXP +100 Gold +50 ", lines[1].text, "the last-but-one line names the rewards in slot order");
                Assert.AreEqual("Back so soon?", first.GetSecondDialogue().Single().text);
                CollectionAssert.IsEmpty(first.GetThirdDialogue(), "a missing section is an empty dialogue");
            }
        }
    }
}
