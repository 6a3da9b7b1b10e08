// The hub's counters, status values, marked value and the claim of a pending copy on plain mono.
using System.Collections.Generic;
using GameScripts.GameState;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class HubCounterTests
    {
        static GameEventHub Hub { get { return HubScope.Hub; } }

        [Test]
        public void CountersAnswerTheFirstRecordOfAKeyAndMinusOneForAnAbsentKey()
        {
            using (new HubScope())
            {
                var raised = new List<int>();
                Hub.PlayerDayCountChanged += key => raised.Add((int)key);
                Hub.PlayerCountChanged += key => raised.Add(100 + (int)key);
                GameEventHub.SetDayCounts(new List<KeyedCount> { new KeyedCount { key = 1, value = 5 }, new KeyedCount { key = 1, value = 6 } });
                Hub.playerCounts = new List<KeyedCount> { new KeyedCount { key = 2, value = 7 } };
                GameEventHub.UpdateDayCount(new KeyedCount { key = 1, value = 9 });
                GameEventHub.UpdateDayCount(new KeyedCount { key = 3, value = 9 });
                Hub.UpdatePlayerCount(new KeyedCount { key = 2, value = 8 });
                Hub.UpdatePlayerCount(new KeyedCount { key = 4, value = 3 });
                Assert.AreEqual(9, GameEventHub.GetDayCount(1));
                Assert.AreEqual(6, Hub.dayCounts[1].value, "only the first record of the key changes");
                Assert.AreEqual(-1, GameEventHub.GetDayCount(3), "an update adds no record");
                Assert.AreEqual(8, Hub.GetPlayerCount(2));
                Assert.AreEqual(-1, Hub.GetPlayerCount(1));
                Assert.AreEqual(3, Hub.GetPlayerCount(4), "a player count of a new key is added");
                CollectionAssert.AreEqual(new[] { 1, 3, 102, 104 }, raised);
            }
        }

        public static readonly object[] StatusChanges =
        {
            // b, c, f, g against the stored 1, 2, 3, 4; events raised
            new object[] { 1, 2, 3, 4, "086" },
            new object[] { 9, 2, 3, 4, "087 086" },
            new object[] { 1, 2, 9, 4, "087 086" },
            new object[] { 1, 9, 3, 4, "088 086" },
            new object[] { 1, 2, 3, 9, "088 086" },
            new object[] { 9, 9, 9, 9, "087 088 086" },
        };

        [TestCaseSource("StatusChanges")]
        public void StatusValuesRaiseTheEventsOfWhatChanged(int b, int c, int f, int g, string expected)
        {
            using (new HubScope())
            {
                Hub.intJ = 1; Hub.intI = 2; Hub.intL = 3; Hub.intN = 4;
                var raised = new List<string>();
                Hub.Signal086 += () => raised.Add("086");
                Hub.Signal087 += (d, e) => raised.Add("087");
                Hub.Signal088 += (d, e) => raised.Add("088");
                GameEventHub.UpdateStatusValues(5, b, c, 0, null, f, g);
                Assert.AreEqual(expected, string.Join(" ", raised.ToArray()));
                Assert.AreEqual(new[] { 5, b, c, f, g }, new[] { Hub.intK, Hub.intJ, Hub.intI, Hub.intL, Hub.intN });
            }
        }

        [Test]
        public void AFloatAfterAMarkClearsTheMark()
        {
            using (new HubScope())
            {
                GameEventHub.SetCountdownValue(40);
                GameEventHub.SetMark(5);
                Assert.IsTrue(GameEventHub.staticFlagJ);
                Assert.AreEqual(5L, GameEventHub.staticLongC);
                Assert.AreEqual(0L, Hub.countdownValue);
                GameEventHub.SetFloatA(0.5f);
                Assert.IsFalse(GameEventHub.staticFlagJ);
                Assert.AreEqual(0L, GameEventHub.staticLongC);
                Assert.AreEqual(0.5f, Hub.floatA);
                long cleared = 0;
                Hub.Signal092 += v => cleared = v;
                GameEventHub.SetMark(6);
                GameEventHub.ClearMark(6);
                Assert.AreEqual(6L, cleared);
                Assert.IsFalse(GameEventHub.staticFlagJ);
            }
        }

        [Test]
        public void AClaimWhoseRewardsCannotBeListedIsDroppedAndLogged()
        {
            using (new TableSetScope())
            using (var scope = new HubScope())
            {
                Hub.pendingRewardCopyId = 55;
                Hub.FlushPending();
                Assert.AreEqual(0, Hub.pendingRewardCopyId);
                Assert.AreEqual(1, scope.logged.Count);
                StringAssert.Contains("55", scope.logged[0]);
            }
        }

        [Test]
        public void TheSelfStatNeedsThePlayersRecord()
        {
            using (new HubScope())
            {
                object before = Hub.selfInfo;
                var self = new socket_struct.SocketStruct102();
                Hub.selfInfo = self;
                long raised = 0;
                Hub.Signal123 += v => raised = v;
                GameEventHub.SetSelfStat(0x100000005L);
                Assert.AreEqual(5, ContractFields.SelfStatValue(self), "the low 32 bits");
                Assert.AreEqual(0x100000005L, raised);
                Assert.IsTrue(GameEventHub.IsSelfValueBelowSetting() == (ContractFields.SelfCounter(self) < 0), "no settings loaded: the limit is 0");
                Hub.selfInfo = null;
                Assert.IsFalse(GameEventHub.IsSelfValueBelowSetting());
                Hub.selfInfo = before;
            }
        }
    }
}
