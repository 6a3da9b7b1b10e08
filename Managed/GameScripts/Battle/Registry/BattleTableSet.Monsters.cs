// The monster configuration table, read for the monsters' head bar offsets.
using GameScripts.GameState;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string MonsterAsset = "tables/battle_monster";

        public ExlTable monsterTable;

        public ExlTable Monsters { get { return Loaded(ref monsterTable, MonsterAsset); } }
    }
}
