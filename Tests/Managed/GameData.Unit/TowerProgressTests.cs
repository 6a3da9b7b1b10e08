// The tower climb on plain mono: floor windows, the server's tower list (also with bad entries),
// wins up to the last tower, the floor-number lookups, and the floors read from the sample's tower,
// tower-name and tower-reward tables.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;

namespace GameDataTests
{
    [TestFixture]
    public class TowerProgressTests
    {
        readonly List<string> warnings = new List<string>();
        TowerProgress progress;
        int changes;

        // Towers 1000 to 1006 of the given floor count; floor ids tower*100 + number, markers 10*number.
        static IEnumerable<St_Tower> Floors(int floorCount, params int[] towers)
        {
            foreach (int tower in towers)
                for (int n = 1; n <= floorCount; n++)
                    yield return new St_Tower { towerId = tower, floorNumber = n, floorId = tower * 100 + n, markerBase = 10 * n };
        }

        static StructTowerAttr Attr(int tower, int current, int cleared)
        {
            return new StructTowerAttr { Field1 = tower, Field2 = current, Field3 = cleared };
        }

        void Load(int floorCount, params int[] towers)
        {
            progress = new TowerProgress();
            progress.changed += () => ++changes;
            progress.LoadFloors(Floors(floorCount, towers));
        }

        [SetUp]
        public void CatchWarnings()
        {
            warnings.Clear();
            GameDataLog.sink = warnings.Add;
            changes = 0;
        }

        [TestCase(9, new[] { 7, 8, 9, 10, 11, 12, 13, 14, 15 }, 2, 5)]
        [TestCase(14, new[] { 7, 8, 9, 10, 11, 12, 13, 14, 15 }, 7, 5)]
        [TestCase(9, new[] { 7, 8, 9, 10, 11, 12 }, 2, 8)]
        public void LaterPagesShowNinePlacesAroundTheCurrentFloor(int current, int[] shown, int currentIndex, int endIndex)
        {
            Load(shown.Last() == 12 ? 12 : 20, 1000);
            progress.towerAttributes[1000] = Attr(1000, current, current - 1);
            progress.windowEndIndex = 5;
            List<int> positions = progress.BuildFloorWindow(1000);
            Assert.AreEqual(shown, progress.windowFloors.Select(f => f.floorNumber).ToArray());
            Assert.AreEqual(currentIndex, progress.windowCurrentIndex);
            Assert.AreEqual(endIndex, progress.windowEndIndex, "assigned at every place past the end");
            Assert.AreEqual(shown.Select((n, i) => 10 * n + 5 * i - 1).ToArray(), positions.ToArray());
            Assert.AreEqual(shown.Select(n => n >= current ? 1 : 0).ToArray(), progress.windowLockFlags.ToArray());
        }

        [Test]
        public void TheFirstPageStartsWithFloorOneTwiceAndSortsItsPositions()
        {
            Load(20, 1000);
            progress.towerAttributes[1000] = Attr(1000, 3, 2);
            List<int> positions = progress.BuildFloorWindow(1000);
            Assert.AreEqual(new[] { 1, 1, 2, 3, 4, 5, 6, 7, 8 }, progress.windowFloors.Select(f => f.floorNumber).ToArray());
            Assert.AreEqual(8, progress.windowEndIndex);
            Assert.AreEqual(3, progress.windowCurrentIndex);
            Assert.AreEqual(1, progress.windowFirstFloor);
            Assert.AreEqual(new[] { 14, 14, 29, 44, 59, 74, 89, 104, 119 }, positions.ToArray());
        }

        [Test]
        public void AShownFloorWithoutARecordIsSkipped()
        {
            progress = new TowerProgress();
            progress.LoadFloors(Floors(9, 1000).Where(f => f.floorNumber != 8));
            progress.towerAttributes[1000] = Attr(1000, 9, 7);
            progress.BuildFloorWindow(1000);
            Assert.AreEqual(new[] { 7, 9 }, progress.windowFloors.Select(f => f.floorNumber).ToArray());
        }

        [Test]
        public void TheTowerListTakesFloorNumbersAndTheHighestTower()
        {
            Load(5, 1000, 1001, 1002);
            progress.ApplyTowerList(new List<StructTowerAttr> { Attr(1000, -1, 100005), Attr(1001, 100103, 100102) });
            Assert.AreEqual(-1, progress.towerAttributes[1000].Field2, "a completed tower stays -1");
            Assert.AreEqual(5, progress.towerAttributes[1000].Field3);
            Assert.AreEqual(1001, progress.currentTowerId);
            Assert.AreEqual(2, progress.floorsWonInTower);
            Assert.AreEqual(3, progress.currentFloorRecord.floorNumber);
            Assert.AreEqual(1, changes);
            progress.SelectTower(1000);
            Assert.AreEqual(5, progress.currentFloor, "a completed tower shows its last floor");
        }

        [Test]
        public void BadTowerListsLeaveTheProgressWhole()
        {
            Load(5, 1000, 1001);
            progress.ApplyTowerList(new List<StructTowerAttr> { Attr(1000, 100002, 100001) });
            progress.ApplyTowerList(new List<StructTowerAttr>());
            progress.ApplyTowerList(new List<StructTowerAttr> { Attr(4000, 1, 1) });
            Assert.AreEqual(3, warnings.Count);
            Assert.AreEqual(new[] { 1000 }, progress.towerAttributes.Keys.ToArray());
            Assert.AreEqual(1, changes);

            progress.ApplyTowerList(new List<StructTowerAttr> { Attr(1001, 100101, 0), Attr(1001, 100104, 100103), Attr(9, 1, 1) });
            Assert.AreEqual(5, warnings.Count);
            Assert.AreEqual(new[] { 1001 }, progress.towerAttributes.Keys.ToArray());
            Assert.AreEqual(1, progress.towerAttributes[1001].Field2, "the first of a repeated id stands");
        }

        [Test]
        public void WinningTheLastFloorOfTheLastTowerCompletesIt()
        {
            Load(3, 1005, 1006);
            progress.ApplyTowerList(new List<StructTowerAttr> { Attr(1006, 100603, 100602) });
            progress.currentFloor = 3;
            progress.OnFloorWon();
            Assert.AreEqual(1006, progress.currentTowerId);
            Assert.AreEqual(1006, progress.highestTowerId);
            Assert.AreEqual(-1, progress.towerAttributes[1006].Field2);
            Assert.AreEqual(3, progress.towerAttributes[1006].Field3);
            Assert.AreEqual(3, progress.currentFloor);
        }

        [Test]
        public void WinsClimbFloorsAndThenTheNextTower()
        {
            Load(2, 1000, 1001);
            progress.ApplyTowerList(new List<StructTowerAttr> { Attr(1000, 100001, 0) });
            progress.OnFloorWon();
            Assert.AreEqual(new[] { 2, 1 }, new[] { progress.towerAttributes[1000].Field2, progress.towerAttributes[1000].Field3 });
            progress.OnFloorWon();
            Assert.AreEqual(1001, progress.currentTowerId);
            Assert.AreEqual(new[] { 1, 0 }, new[] { progress.towerAttributes[1001].Field2, progress.towerAttributes[1001].Field3 });
            Assert.AreEqual(1001, progress.currentFloorRecord.towerId);
            progress.ResetToFirstFloor();
            Assert.AreEqual(4, changes);
        }

        [Test]
        public void FloorNumbersComeFromFloorIds()
        {
            Load(4, 1000);
            Assert.AreEqual(3, progress.FloorNumberOf(1000, 100003));
            Assert.AreEqual(4, progress.FloorNumberOf(1000, -1));
            Assert.AreEqual(0, progress.FloorNumberOf(1000, 7));
            Assert.AreEqual(0, progress.FloorNumberOf(1003, -1));
            Assert.IsNull(progress.FindFloor(1000, 5));
            Assert.AreEqual(4, progress.FindFloor(1000, 1).floorCount);
        }

        [Test]
        public void FloorsComeFromTheTowerTablesWithTheirNamesAndRewards()
        {
            using (new SampleItemTables())
            {
                progress = new TowerProgress();
                progress.LoadFloors();
                Assert.AreEqual(new[] { 1000, 1001 }, progress.floorsByTower.Keys.ToArray());
                St_Tower floor = progress.FindFloor(1001, 2);
                Assert.AreEqual(new object[] { "Tower of Dusk", "Tower of Dusk, floor 2", 100102, 20, 0, 5 },
                                new object[] { floor.displayName, floor.floorText, floor.floorId, floor.markerBase, floor.floorValue, floor.floorCount });
                Assert.AreEqual(new object[] { "Floor 2 reward", 2, "Experience: 200", "Health Potion: 2" },
                                new object[] { floor.rewardText, floor.rewardValue, floor.firstRewardText, floor.secondRewardText });
                Assert.AreEqual(1000, progress.currentTowerId);
                Assert.AreSame(progress.FindFloor(1000, 1), progress.currentFloorRecord);
            }
        }

        [Test]
        public void AFloorRowWithoutNumbersIsSkipped()
        {
            using (new SampleItemTables())
            {
                ExlRow_kx row = ExlTableSet.ConfigTable061.GetRowAt(0);
                row.cells[ExlColumnIndex061.towerFloorNumber] = "one";
                List<St_Tower> floors = TowerProgress.ReadFloorTable();
                Assert.AreEqual(9, floors.Count);
                Assert.AreEqual(1, warnings.Count);
            }
        }

        [Test]
        public void ARestartFromTheFirstFloorSpendsATowerAttempt()
        {
            var hub = new GameEventHub();
            hub.ResetState();
            hub.dayCounts.Add(new KeyedCount { key = (int)GC_PlayerDayCount_kx.TowerAttempts, value = 3 });
            var counted = new List<GC_PlayerDayCount_kx>();
            hub.PlayerDayCountChanged += key => counted.Add(key);
            hub.towerProgress.ResetToFirstFloor();
            Assert.AreEqual(2, hub.dayCounts[0].value);
            Assert.AreEqual(new[] { GC_PlayerDayCount_kx.TowerAttempts }, counted.ToArray());
        }
    }
}
