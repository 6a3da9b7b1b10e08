// The open team rooms: one row per room entry under the grid (room number, leader name, stage, kind,
// level and members), one row highlighted at a time; a list without rooms says so.
using System.Collections.Generic;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public class TeamRoomList : MonoBehaviour
    {
        public const int BattlingKindText = 4018;
        public const int FullKindText = 4019;
        public const int LockedStageText = 4100;
        public const string StagePrefix = "Lv.";
        public const string StageSeparator = "-";

        public GameObject grid;
        public GameObject rowPrefab;
        public TeamHallController hallController;
        // The line shown in place of the rows when the server lists no room.
        public GameObject emptyLine;

        // The room entry of the server's list: room id, leader name, stage id, kind, level and
        // member count in its first six fields.
        public void Fill(List<StructPvpBattleRoom> entries)
        {
            if (grid == null)
                return;
            UIKitTools.DestroyChildrenImmediate(grid.transform);
            WidgetSetters.Active(emptyLine, entries != null && !entries.Exists(entry => entry != null));
            if (entries == null)
                return;
            foreach (StructPvpBattleRoom entry in entries)
            {
                if (entry == null)
                    continue;
                var clone = rowPrefab != null ? Object.Clone(rowPrefab) as GameObject : null;
                if (clone == null)
                    continue;
                var drag = clone.GetComponent<UIDragObject>();
                if (drag != null)
                    drag.target = grid.transform;
                TeamRoomListRow row = clone.GetComponent<TeamRoomListRow>();
                if (row != null)
                    row.Set(entry.Field1, entry.Field2, StageText(entry.Field3), KindText(entry.Field4), entry.Field6, entry.Field5, grid.transform);
            }
        }

        public static string KindText(int kind)
        {
            if (kind == 1)
                return RoomScreens.Text(BattlingKindText);
            if (kind == 3)
                return RoomScreens.Text(FullKindText);
            return "";
        }

        public static string StageText(int stageId)
        {
            TeamStageRecord record = StageInfo.Find(stageId);
            if (record == null || !record.unlocked)
                return RoomScreens.Text(LockedStageText);
            return StagePrefix + RoomScreens.Decimal(record.low) + StageSeparator + RoomScreens.Decimal(record.high);
        }

        public void Select(int index)
        {
            if (grid == null)
                return;
            RowHighlight.ShowOnly<TeamRoomListRow>(grid.transform, index, row => row.highlight);
        }

        public void ClearSelection() { Select(-1); }

        public void OnShown(bool flag)
        {
            if (hallController != null)
                hallController.ShowHallPage();
        }
    }

    // The stages of the team battle tables by stage id.
    public static class StageInfo
    {
        public static TeamStageRecord Find(int stageId)
        {
            for (int i = 0; i < TeamStageTable.Count; i++)
            {
                TeamStageRecord record = TeamStageTable.GetAt(i);
                if (record != null && record.stageId == stageId)
                    return record;
            }
            return null;
        }
    }
}
