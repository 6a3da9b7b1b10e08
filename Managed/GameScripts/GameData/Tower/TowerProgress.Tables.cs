// The floor records from the configuration tables: one per row of the tower table, named from the
// tower-name table, with the texts of the floor's row of the tower-reward table. A row whose
// numbers are no integers is skipped with a warning.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Tables;
using TowerColumns = GameScripts.Tables.ExlColumnIndex061;
using RewardColumns = GameScripts.Tables.ExlColumnIndex047;

namespace GameScripts.GameData
{
    public partial class TowerProgress
    {
        public void LoadFloors() { LoadFloors(ReadFloorTable()); }

        public static List<St_Tower> ReadFloorTable()
        {
            var floors = new List<St_Tower>();
            ExlTable table = ExlTableSet.ConfigTable061;
            if (table == null)
            {
                GameDataLog.Warning("The tower table is not loaded: no tower floors");
                return floors;
            }
            for (int i = 0; i < table.RowCount; i++)
            {
                St_Tower floor = ReadFloor(table.GetRowAt(i));
                if (floor == null)
                {
                    GameDataLog.Warning("Tower table: skipped row " + i.ToString(CultureInfo.InvariantCulture) + " without integer floor numbers");
                    continue;
                }
                floors.Add(floor);
            }
            return floors;
        }

        static St_Tower ReadFloor(ExlRow_kx row)
        {
            if (row == null)
                return null;
            int[] numbers = new int[5];
            int[] columns = { TowerColumns.towerId, TowerColumns.towerFloorNumber, TowerColumns.towerFloorId, TowerColumns.towerMarkerBase, TowerColumns.towerFloorValue };
            for (int k = 0; k < columns.Length; k++)
            {
                object cell = row.GetCell(columns[k]);
                if (!(cell is int))
                    return null;
                numbers[k] = (int)cell;
            }
            var floor = new St_Tower
            {
                towerId = numbers[0], floorNumber = numbers[1], floorId = numbers[2], markerBase = numbers[3], floorValue = numbers[4],
                floorText = row.GetCell(TowerColumns.towerFloorText) as string ?? string.Empty,
            };
            floor.displayName = TowerName(floor.towerId);
            ApplyRewardRow(floor);
            return floor;
        }

        // The tower-name table's last row of the tower; empty when there is none.
        static string TowerName(int towerId)
        {
            return ExlTableSet.ConfigTable030 != null ? ExlColumnIndex030.LastTextByKeyA(towerId) ?? string.Empty : string.Empty;
        }

        // The reward row keyed by the floor id: its text, its value (1 without one) and the texts of
        // its reward groups 1 and 2 (type, value and count from the group's first column on).
        static void ApplyRewardRow(St_Tower floor)
        {
            ExlTable table = ExlTableSet.ConfigTable047;
            ExlRow_kx row = table != null ? table.GetRow(floor.floorId) : null;
            if (row == null)
                return;
            floor.rewardText = row.GetCell(RewardColumns.towerRewardText) as string ?? string.Empty;
            object value = row.GetCell(RewardColumns.towerRewardValue);
            floor.rewardValue = value is int ? (int)value : 1;
            floor.firstRewardText = GroupText(row, 0);
            floor.secondRewardText = GroupText(row, 1);
        }

        static string GroupText(ExlRow_kx row, int group)
        {
            if (group >= RewardColumns.rewardGroups.Length || RewardColumns.rewardGroups[group] < 0)
                return string.Empty;
            int first = RewardColumns.rewardGroups[group];
            object type = row.GetCell(first);
            object count = row.GetCell(first + 2);
            if (!(type is int))
                return string.Empty;
            return FormatReward((int)type, row.GetCell(first + 1), count is int ? (int)count : 0);
        }
    }
}
