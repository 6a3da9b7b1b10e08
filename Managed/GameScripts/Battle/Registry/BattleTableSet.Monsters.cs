// The monster table: one row of PlayerPojo_kx columns per monster type, also read for the
// monsters' head bar offsets and side-entry moves.
using System;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string MonsterAsset = "tables/battle_monster";
        // The monster row's cell naming the move of the side entries (spawn kinds 7 to 10).
        public const string MonsterMoveColumn = "moveid";

        public ExlTable monsterTable;

        public ExlTable Monsters { get { return Loaded(ref monsterTable, MonsterAsset); } }

        // The side-entry move of the monster type; 0 without a row, a move cell or a number in it.
        public int MonsterMoveId(int typeId)
        {
            ExlTable table = Monsters;
            ExlRow_kx row = table != null ? table.GetRow(typeId) : null;
            int column;
            object cell = row != null && table.TryGetColumnIndex(MonsterMoveColumn, out column) ? row.GetCell(column) : null;
            int moveId;
            return cell != null && int.TryParse(Convert.ToString(cell, CultureInfo.InvariantCulture), NumberStyles.Integer,
                CultureInfo.InvariantCulture, out moveId) ? moveId : 0;
        }
    }
}
