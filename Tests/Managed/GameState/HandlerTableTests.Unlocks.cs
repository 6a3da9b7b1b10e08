// The unlock count of 12811, 12810 and 10208 against a small unlock table, with and without the
// scene's unlock panel, and the enter-game steps that fill the books, the roster, the keyed ids, the
// list panels, the pending unlocks and the return point's scene resource.
using System.Collections.Generic;
using System.Linq;
using GameScripts.Battle;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.SceneScripts;
using GameScripts.Screens.Unlocks;
using GameNetTests;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        // Required levels 1, 3, 5 and 9, and a row whose cell is no number.
        static ExlTable UnlockRows()
        {
            var rows = new[] { 1, 3, 5, 9 }.Select((level, i) => new ExlRow_kx(new object[] { i + 1, level })).ToList();
            rows.Add(new ExlRow_kx(new object[] { 5, "x" }));
            return new ExlTable(rows.ToArray(), new Dictionary<string, int> { { "id", 0 }, { EnterGameTables.RequirementColumn, 1 } });
        }

        static S2CStructGotFundReward Unlock(int id) { return new S2CStructGotFundReward { Field1 = id }; }

        [Test]
        public void UnlocksCountTheRowsTheLevelReachesThatAreNotOpenYet()
        {
            EnterGameTables.Instance.unlockTable = UnlockRows();
            var log = new LogRecorder();
            log.Start();
            try
            {
                Hub.UnlockIds.Clear();
                CollectionAssert.AreEqual(new[] { "Signal031(List`1)", "LevelRewardNotice(List`1)", "Signal003()" }, Dispatch(Frame(12811, Unlock(3))));
                Assert.AreEqual(2, Hub.pendingUnlockCount, "levels 1 and 5 of the rows up to level 5");
                Dispatch(Frame(12811, Unlock(3)));
                CollectionAssert.AreEqual(new[] { 3, 3 }, Hub.UnlockIds, "a repeated id is kept");
                Assert.AreEqual(2, Hub.pendingUnlockCount);

                // A new level announces first and counts last.
                var order = new List<string>();
                Signal140Handler heard = flag => order.Add("announced with " + Hub.pendingUnlockCount);
                Hub.Signal140 += heard;
                Dispatch(Frame(10208, Long(9)));
                Hub.Signal140 -= heard;
                Assert.AreEqual(9, Hub.socialProfile.level, "the friends' profile follows the level");
                CollectionAssert.AreEqual(new[] { "announced with 2" }, order);
                Assert.AreEqual(3, Hub.pendingUnlockCount);

                Hub.pendingUnlockCount = 0;
                CollectionAssert.AreEqual(new[] { "UnlockEnded()", "Signal003()" }, Dispatch(new Message_kx(12810, 0, new System.IO.MemoryStream())));
                Assert.AreEqual(3, Hub.pendingUnlockCount);
                Assert.That(log.messages.Any(m => m.Contains("the required cell of row 4 is no number")));

                Hub.selfInfo = null;
                Dispatch(Frame(12811, Unlock(1)));
                Assert.AreEqual(0, Hub.pendingUnlockCount, "without a player nothing is pending");
            }
            finally
            {
                log.Stop();
                EnterGameTables.Instance.unlockTable = null;
            }
        }

        [Test]
        public void TheUnlockPanelShowsTheNewCountAndItsHintOnlyWhenAnUnlockEnds()
        {
            EnterGameTables.Instance.unlockTable = UnlockRows();
            var panelObject = new GameObject(UnlockPanel.ObjectName);
            var hint = new GameObject("unlock hint");
            var label = new GameObject("unlock count");
            try
            {
                UnlockPanel panel = panelObject.AddComponentOfType<UnlockPanel>();
                panel.countLabel = label.AddComponentOfType<UITextWidget>();
                panel.hint = hint;
                hint.SetActive(false);
                Hub.UnlockIds.Clear();
                Dispatch(Frame(12811, Unlock(1)));
                Assert.AreEqual("2", panel.countLabel.GetText());
                Assert.IsFalse(hint.activeSelf, "an opened unlock shows no hint");
                Hub.UnlockIds.Add(3);
                Dispatch(new Message_kx(12810, 0, new System.IO.MemoryStream()));
                Assert.AreEqual("1", panel.countLabel.GetText(), "the panel shows the count made before it was redrawn");
                Assert.IsTrue(hint.activeSelf);
            }
            finally
            {
                Object.DestroyImmediateDefault(panelObject);
                Object.DestroyImmediateDefault(hint);
                Object.DestroyImmediateDefault(label);
                EnterGameTables.Instance.unlockTable = null;
            }
        }

        [Test]
        public void TheSnapshotLoadsTheBooksTheRosterTheKeyedIdsAndTheListPanels()
        {
            EnterGameTables tables = EnterGameTables.Instance;
            tables.unlockTable = UnlockRows();
            tables.sceneTable = new ExlTable(new[] { new ExlRow_kx(new object[] { 7, 12 }) },
                new Dictionary<string, int> { { "id", 0 }, { EnterGameTables.SceneNumberColumn, 1 } });
            tables.sceneTable.BuildIdIndex();
            try
            {
                Hub.unlockStates = new List<SocketStruct112> { new SocketStruct112 { Field1 = MsgDispatcherGate, Field2 = 1 } };
                SocketStruct204 snapshot = Snapshot(5);
                snapshot.Field2.Field22 = -4;
                snapshot.Field4 = new SocketStruct196 { Field1 = "1,2,3;4,5,6,7" };
                snapshot.Field7 = Book(21, 31);
                snapshot.Field13 = new SocketStruct198();
                snapshot.Field13.Field1.Add(new StructKeyValue { Field1 = 8, Field2 = 80 });
                snapshot.Field19 = new SocketStruct168();
                snapshot.Field19.Field1.Add(new StructKeyValue { Field1 = 9, Field2 = 90 });
                snapshot.Field21 = new SocketStruct163();
                snapshot.Field21.Field1.Add(new StructKeyValue { Field1 = 6 });
                snapshot.Field23 = new SocketStruct209();
                var keyed = new SocketStruct141 { Field1 = 40 };
                keyed.Field2.AddRange(new[] { 1, 3, 1 });
                snapshot.Field23.Field1.Add(keyed);
                snapshot.Field14 = new SocketStruct218();
                snapshot.Field14.Field1.Add(new StructKeyValue { Field1 = 70, Field2 = 0 });
                int applied = 0;
                System.Action count = () => applied++;
                Hub.listPanelModel.ListApplied += count;
                Dispatch(EnterFrame(snapshot));
                Hub.listPanelModel.ListApplied -= count;

                Assert.AreEqual(2, Hub.pendingUnlockCount, "levels 1 and 5: 3 is open, 9 is above the level");
                CollectionAssert.AreEqual(new[] { 21 }, Hub.progressBook.fixedValues);
                CollectionAssert.AreEqual(new[] { 31 }, Hub.progressBook.itemIds);
                Assert.AreEqual(90, Hub.questManager.extraRecords.Single().Field2);
                CollectionAssert.AreEqual(new[] { 1, 2, 3 }, Hub.battleRoster.slots[0].values);
                CollectionAssert.AreEqual(new[] { 4, 5, 6, 7 }, Hub.battleRoster.slots[1].values);
                Assert.AreEqual(80, Hub.dailyBook.entries.Single().Field2);
                Assert.AreEqual(6, Hub.dailyBook.list.Single().Field1);
                Assert.AreEqual(-4, Hub.dailyBook.value);
                CollectionAssert.AreEqual(new[] { 40 }, Hub.keyedIdLists.IdsOf(0), "an id is kept under n - 1, once");
                CollectionAssert.AreEqual(new[] { 40 }, Hub.keyedIdLists.IdsOf(2));
                Assert.AreEqual(70, Hub.listPanelModel.entries.Single().Field1);
                Assert.AreEqual(1, applied);
                Assert.AreEqual("Scene212", ReturnPoint.SceneResourceName, "scene row 7's number plus 200");

                // A second snapshot without the lists: the earlier ones are gone; the unlock states the
                // first replaced say nothing of unlock 22, so nothing is pending; a scene id without a
                // row keeps the name and moves the return point; no roster text leaves both slots empty.
                SocketStruct204 second = Snapshot(5);
                second.Field2.Field34 = new SocketStruct150 { Field1 = 1, Field2 = 99, Field3 = 2 };
                Dispatch(EnterFrame(second));
                Assert.AreEqual(0, Hub.pendingUnlockCount);
                CollectionAssert.IsEmpty(Hub.progressBook.fixedValues);
                CollectionAssert.IsEmpty(Hub.questManager.extraRecords);
                Assert.IsTrue(Hub.battleRoster.slots.All(s => s.IsEmpty));
                CollectionAssert.IsEmpty(Hub.dailyBook.entries);
                CollectionAssert.IsEmpty(Hub.dailyBook.list);
                CollectionAssert.IsEmpty(Hub.keyedIdLists.lists);
                CollectionAssert.IsEmpty(Hub.listPanelModel.entries);
                Assert.AreEqual("Scene212", ReturnPoint.SceneResourceName);
                Assert.AreEqual(99, Hub.returnPoint.valueB);

                second.Field2.Field34 = null;
                Dispatch(EnterFrame(second));
                Assert.AreEqual("Scene200", ReturnPoint.SceneResourceName, "no return scene: the base resource");
            }
            finally
            {
                tables.unlockTable = null;
                tables.sceneTable = null;
            }
        }

        const int MsgDispatcherGate = MsgDispatcher.PendingUnlocksGate;

        static readonly object[][] RosterCases =
        {
            new object[] { "1,2,3;4,5,6,7", "1,2,3|4,5,6,7" },
            new object[] { ";;1,2,3;;4,5,6;", "1,2,3|4,5,6" },
            new object[] { "1,2,3", "|" },
            new object[] { "1,2;4,5,6", "|4,5,6" },
            new object[] { "1,2,x;4,5,6,7,8", "|" },
            new object[] { "", "|" },
        };

        [TestCaseSource("RosterCases")]
        public void TheRosterTextFillsBothSlotsOrLeavesThemEmpty(string text, string expected)
        {
            Hub.battleRoster.Load("9,9,9;9,9,9");
            Dispatch(Frame(10219, new SocketStruct090 { Field1 = text }));
            BattleRosterEntry[] slots = Hub.battleRoster.slots;
            Assert.AreEqual(expected, string.Join(",", slots[0].values) + "|" + string.Join(",", slots[1].values));
        }
    }
}
