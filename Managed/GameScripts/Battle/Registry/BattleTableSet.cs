// The battle's configuration tables, each loaded from its table asset on first use and kept for the
// session. A table without an asset stays null (logged once) and its lookups find no rows; tests
// set the fields directly.
using GameScripts.GameState;
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string EmitterAsset = "tables/battle_emitter";
        public const string BulletAsset = "tables/battle_bullet";
        public const string DeathAsset = "tables/battle_death";
        public const string EffectAsset = "tables/battle_effect";
        public const string GoodsAsset = "tables/battle_goods";
        public const string PlayerAsset = "tables/battle_player";
        public const string ListEntryAsset = "tables/battle_list_entry";
        public const string AppearanceNameAsset = "tables/battle_appearance_name";
        public const string StageAsset = "tables/battle_stage";
        public const string MoveAsset = "tables/battle_move";
        public const string AttackAsset = "tables/battle_attack";
        public const string MapAsset = "tables/battle_map";
        // The appearance-name table's column holding the name.
        public const string AppearanceNameColumn = "name";

        public ExlTable emitterTable;
        public ExlTable bulletTable;
        public ExlTable deathTable;
        public ExlTable effectTable;
        public ExlTable goodsTable;
        public ExlTable playerTable;
        public ExlTable listEntryTable;
        public ExlTable appearanceNameTable;
        public ExlTable stageTable;
        public ExlTable moveTable;
        public ExlTable attackTable;
        public ExlTable mapTable;

        readonly NamedTables named = new NamedTables("Battle");

        public static BattleTableSet Instance { get { return Singleton<BattleTableSet>.instance; } }

        public ExlTable Emitters { get { return Loaded(ref emitterTable, EmitterAsset); } }
        public ExlTable Bullets { get { return Loaded(ref bulletTable, BulletAsset); } }
        public ExlTable Deaths { get { return Loaded(ref deathTable, DeathAsset); } }
        public ExlTable Effects { get { return Loaded(ref effectTable, EffectAsset); } }
        public ExlTable Goods { get { return Loaded(ref goodsTable, GoodsAsset); } }
        public ExlTable Players { get { return Loaded(ref playerTable, PlayerAsset); } }
        public ExlTable ListEntries { get { return Loaded(ref listEntryTable, ListEntryAsset); } }
        public ExlTable AppearanceNames { get { return Loaded(ref appearanceNameTable, AppearanceNameAsset); } }
        public ExlTable Stages { get { return Loaded(ref stageTable, StageAsset); } }
        public ExlTable Moves { get { return Loaded(ref moveTable, MoveAsset); } }
        public ExlTable Attacks { get { return Loaded(ref attackTable, AttackAsset); } }
        public ExlTable Maps { get { return Loaded(ref mapTable, MapAsset); } }

        ExlTable Loaded(ref ExlTable table, string assetName) { return named.Loaded(ref table, assetName); }
    }
}
