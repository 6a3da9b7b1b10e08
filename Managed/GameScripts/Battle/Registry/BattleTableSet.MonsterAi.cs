// The monster AI table: the AI entries of the computer-controlled actors.
using GameScripts.GameState;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string MonsterAiAsset = "tables/battle_monster_ai";

        public ExlTable monsterAiTable;

        public ExlTable MonsterAi { get { return Loaded(ref monsterAiTable, MonsterAiAsset); } }
    }
}
