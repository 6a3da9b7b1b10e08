// The monster table: one row of PlayerPojo_kx columns per monster type, also read for the
// monsters' head bar offsets and side-entry moves.
using GameScripts.GameState;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string MonsterAsset = "tables/battle_monster";
        // The monster row's cell naming the move of the side entries (spawn kinds 7 to 10).
        public const string MonsterMoveColumn = "moveid";

        public ExlTable monsterTable;

        public ExlTable Monsters { get { return Loaded(ref monsterTable, MonsterAsset); } }
    }
}
