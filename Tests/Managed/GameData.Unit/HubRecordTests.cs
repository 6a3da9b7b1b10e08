// The hub's records on plain mono: a reset makes new countdown slots, tower progress, item board
// and reward managers, empties the event record and the followed values in place, and tower
// changes reach the hub's subscribers.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using NUnit.Framework;
using socket_struct;

namespace GameDataTests
{
    [TestFixture]
    public class HubRecordTests
    {
        [Test]
        public void AResetRenewsTheRecordsAndForwardsTowerChanges()
        {
            var hub = new GameEventHub();
            hub.ResetState();
            TimedStateTable table = hub.timedStateTable;
            hub.timedStateTable.Init("p0;30,1,0,60;5,1,0");
            hub.countdownRecord.Set(3, "Sale", "a b", "c d", 0, 1, new List<StructMallActivityItem> { new StructMallActivityItem() });
            int towerChanges = 0;
            hub.TowerChanged += () => ++towerChanges;

            hub.ResetState();
            Assert.AreNotSame(table, hub.timedStateTable);
            Assert.IsNull(hub.timedStateTable.Get(1));
            Assert.AreEqual(0, hub.countdownRecord.eventId);
            Assert.AreEqual(0, hub.countdownRecord.GetEntries().Count);
            hub.towerProgress.LoadFloors(new[] { new St_Tower { towerId = 1000, floorId = 100001 } });
            hub.towerProgress.ResetToFirstFloor();
            Assert.AreEqual(1, towerChanges);
        }

        [Test]
        public void AResetRenewsTheBoardAndRewardManagersAndEmptiesTheFollowedValues()
        {
            var hub = new GameEventHub();
            hub.ResetState();
            object[] before = { hub.itemBoardState, hub.rewardCatalog, hub.rewardSelection, hub.keyedEntryLists };
            ContactRoster roster = hub.contactRoster;
            GameEventHub.callbackRecord.SetFloatAndNotify(2f);
            GameEventHub.callbackRecord.SetIntAndNotify(6);

            hub.ResetState();
            object[] after = { hub.itemBoardState, hub.rewardCatalog, hub.rewardSelection, hub.keyedEntryLists };
            for (int i = 0; i < before.Length; i++)
            {
                Assert.IsNotNull(after[i]);
                Assert.AreNotSame(before[i], after[i]);
            }
            Assert.AreSame(roster, hub.contactRoster, "the roster lives as long as the hub");
            Assert.AreEqual(0f, GameEventHub.callbackRecord.FloatValue);
            Assert.AreEqual(6, GameEventHub.callbackRecord.IntValue, "the followed int is not reset");
        }
    }
}
