// How many friends the player's level allows, from the player level table's row level + 1, and how
// many friends the hub's list holds. A missing row or a capacity cell of another type is reported and
// keeps the capacity passed in (0, not known, until a row gave one).
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;

namespace GameScripts.GameState
{
    public static class FriendCapacity
    {
        public const string CapacityColumn = "friendCapacity";

        public static int Read(int level, int previous)
        {
            ExlTable table = PlayerTables.Instance.Levels;
            ExlRow_kx row = table != null ? table.GetRow(level + 1) : null;
            if (row == null)
            {
                HubLog.Warning("Player level table: no row " + (level + 1) + " for level " + level + "; the friend capacity stays " + previous + ".");
                return previous;
            }
            object cell = PlayerTables.Cell(table, row, CapacityColumn);
            if (cell is int)
                return (int)cell;
            HubLog.Warning("Player level table: row " + (level + 1) + " has no friend capacity number; the capacity stays " + previous + ".");
            return previous;
        }

        public static int CountFriends(List<StructFriend> entries)
        {
            int count = 0;
            if (entries != null)
                foreach (StructFriend entry in entries)
                    if (new FriendEntry(entry).IsFriend)
                        count++;
            return count;
        }
    }
}
