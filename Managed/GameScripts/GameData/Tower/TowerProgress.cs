// The player's climb through the towers 1000 to 1006: the floor records of every tower, the
// current tower and floor, each tower's progress from the server, and the window of floors the
// tower screens show. Every change of the current floor raises changed (the hub's tower-changed
// event); a restart from the first floor spends one of the hub's tower attempts. Bad server lists
// are skipped entry by entry and the map is replaced only when complete.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.GameData
{
    public partial class TowerProgress
    {
        public const string TowerSceneName = "TowerScene";
        public const int FirstTowerId = 1000;
        public const int Completed = -1;
        public const int TowerSceneKind = 8;

        public St_Tower currentFloorRecord;
        public string towerSceneName = TowerSceneName;
        readonly ArrayList extras = new ArrayList();
        public Dictionary<int, StructTowerAttr> towerAttributes = new Dictionary<int, StructTowerAttr>();
        public Dictionary<int, List<St_Tower>> floorsByTower = new Dictionary<int, List<St_Tower>>();
        public List<St_Tower> windowFloors = new List<St_Tower>();
        public List<int> windowLockFlags = new List<int>();
        public int currentTowerId = FirstTowerId;
        public bool towerDoneFlag;
        public int currentFloor = 1;
        public int windowFirstFloor = 1;
        public int windowCurrentIndex = 1;
        public int windowEndIndex;
        public int highestTowerId;
        public int floorsWonInTower;
        public int lastTowerId = 1006;

        public event Action changed;
        // Raised by ResetToFirstFloor: the hub's counter of tower attempts goes down by one.
        public event Action attemptSpent;

        public List<St_Tower> WindowFloors { get { return windowFloors; } set { windowFloors = value; } }
        public int CurrentTowerId { get { return currentTowerId; } set { currentTowerId = value; } }
        public int CurrentFloor { get { return currentFloor; } set { currentFloor = value; } }
        public ArrayList GetExtras() { return extras; }

        void RaiseChanged()
        {
            Action handlers = changed;
            if (handlers != null)
                handlers();
        }

        // The floor records in table order, grouped by tower; each record's floor count is the highest
        // floor number of them all (at least 1). The climb starts at tower 1000.
        public void LoadFloors(IEnumerable<St_Tower> floors)
        {
            var byTower = new Dictionary<int, List<St_Tower>>();
            var all = new List<St_Tower>(floors);
            int floorCount = 1;
            foreach (St_Tower floor in all)
                floorCount = Math.Max(floorCount, floor.floorNumber);
            foreach (St_Tower floor in all)
            {
                floor.floorCount = floorCount;
                List<St_Tower> list;
                if (!byTower.TryGetValue(floor.towerId, out list))
                    byTower.Add(floor.towerId, list = new List<St_Tower>());
                list.Add(floor);
            }
            floorsByTower = byTower;
            towerAttributes[FirstTowerId] = new StructTowerAttr { Field1 = FirstTowerId, Field2 = 1, Field3 = 1 };
            currentTowerId = FirstTowerId;
            currentFloorRecord = FindCurrentFloor();
        }

        // The server's list (tower id, current floor id or -1, cleared floor id). Attributes of an
        // unknown tower or a repeated tower id are skipped with a warning; an empty list changes
        // nothing.
        public void ApplyTowerList(IList<StructTowerAttr> list)
        {
            var attributes = new Dictionary<int, StructTowerAttr>();
            StructTowerAttr top = null;
            foreach (StructTowerAttr attribute in list ?? new StructTowerAttr[0])
            {
                if (!floorsByTower.ContainsKey(attribute.Field1) || attributes.ContainsKey(attribute.Field1))
                {
                    GameDataLog.Warning("Tower list: skipped the unknown or repeated tower " + attribute.Field1.ToString(CultureInfo.InvariantCulture));
                    continue;
                }
                if (attribute.Field2 != Completed)
                    attribute.Field2 = FloorNumberOf(attribute.Field1, attribute.Field2);
                attribute.Field3 = FloorNumberOf(attribute.Field1, attribute.Field3);
                if (top == null || attribute.Field1 >= top.Field1)
                    top = attribute;
                attributes.Add(attribute.Field1, attribute);
            }
            if (top == null)
            {
                GameDataLog.Warning("Tower list without a known tower: the progress stays");
                return;
            }
            towerAttributes = attributes;
            currentTowerId = highestTowerId = top.Field1;
            floorsWonInTower = top.Field3;
            currentFloorRecord = FindFloor(currentTowerId, top.Field2);
            RaiseChanged();
        }

        StructTowerAttr CurrentAttribute()
        {
            StructTowerAttr attribute;
            if (!towerAttributes.TryGetValue(currentTowerId, out attribute))
                towerAttributes.Add(currentTowerId, attribute = new StructTowerAttr { Field1 = currentTowerId });
            return attribute;
        }

        int CurrentFloorCount() { return currentFloorRecord != null ? currentFloorRecord.floorCount : 1; }

        public void OnFloorWon()
        {
            floorsWonInTower += 1;
            int floorCount = CurrentFloorCount();
            if (floorsWonInTower < floorCount)
            {
                currentFloor = Math.Min(currentFloor + 1, floorCount);
                currentFloorRecord = FindCurrentFloor();
                StructTowerAttr attribute = CurrentAttribute();
                attribute.Field2 = currentFloor;
                attribute.Field3 = currentFloor - 1;
            }
            else
            {
                currentFloor = 1;
                floorsWonInTower = 1;
                highestTowerId += 1;
                if (highestTowerId > lastTowerId)
                {
                    highestTowerId = lastTowerId;
                    currentFloor = floorsWonInTower = floorCount;
                    StructTowerAttr attribute = CurrentAttribute();
                    attribute.Field2 = Completed;
                    attribute.Field3 = currentFloor;
                }
                else
                {
                    currentTowerId += 1;
                    currentFloor = 1;
                    towerAttributes[currentTowerId] = new StructTowerAttr { Field1 = currentTowerId, Field2 = 1, Field3 = 0 };
                    currentFloorRecord = FindCurrentFloor();
                }
            }
            RaiseChanged();
        }

        public void AdvanceFloor()
        {
            currentFloor += 1;
            StructTowerAttr attribute = CurrentAttribute();
            attribute.Field2 = currentFloor;
            if (currentFloor > CurrentFloorCount())
            {
                if (currentFloor > attribute.Field3)
                {
                    currentFloor = attribute.Field3;
                    attribute.Field2 = Completed;
                }
                towerDoneFlag = false;
            }
            currentFloorRecord = FindCurrentFloor();
            RaiseChanged();
        }

        public void ResetToFirstFloor()
        {
            currentFloor = 1;
            Action spent = attemptSpent;
            if (spent != null)
                spent();
            CurrentAttribute().Field2 = 1;
            currentFloorRecord = FindCurrentFloor();
            RaiseChanged();
        }

        public static void EnterTowerScene()
        {
            if (!string.IsNullOrEmpty(TowerSceneName))
                Singleton<GameEventHub>.instance.EnterScene(TowerSceneName, TowerSceneKind);
        }

        // An unknown tower keeps the current floor.
        public void SelectTower(int towerId)
        {
            StructTowerAttr attribute;
            if (!towerAttributes.TryGetValue(towerId, out attribute))
            {
                GameDataLog.Warning("Tower " + towerId.ToString(CultureInfo.InvariantCulture) + " has no progress");
                return;
            }
            currentFloor = attribute.Field2 == Completed ? FloorNumberOf(towerId, Completed) : attribute.Field2;
        }

        List<St_Tower> Floors(int towerId)
        {
            List<St_Tower> floors;
            return floorsByTower.TryGetValue(towerId, out floors) ? floors : new List<St_Tower>();
        }

        // With -1 the highest floor number; otherwise the number of the floor with that id (0 when
        // the tower or the floor is unknown).
        public int FloorNumberOf(int towerId, int floorId)
        {
            int highest = 0;
            foreach (St_Tower floor in Floors(towerId))
            {
                if (floorId != Completed && floor.floorId == floorId)
                    return floor.floorNumber;
                highest = Math.Max(highest, floor.floorNumber);
            }
            return floorId == Completed ? highest : 0;
        }

        public St_Tower FindFloor(int towerId, int floorNumber)
        {
            return Floors(towerId).Find(floor => floor.floorNumber == floorNumber);
        }

        public St_Tower FindCurrentFloor() { return FindFloor(currentTowerId, currentFloor); }

        public void BuildLockFlags(List<int> floorNumbers)
        {
            int cleared = CurrentAttribute().Field3;
            windowLockFlags = floorNumbers.ConvertAll(number => number > cleared ? 1 : 0);
        }

    }
}
