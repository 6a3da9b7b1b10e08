// The monster AI tables: the AI entries and the buff effects.
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string MonsterAiAsset = "tables/battle_monster_ai";
        public const string MonsterAiBuffAsset = "tables/battle_monster_ai_buff";

        public ExlTable monsterAiTable;
        public ExlTable monsterAiBuffTable;

        public ExlTable MonsterAi { get { return Loaded(ref monsterAiTable, MonsterAiAsset); } }
        public ExlTable MonsterAiBuffs { get { return Loaded(ref monsterAiBuffTable, MonsterAiBuffAsset); } }
    }
}
