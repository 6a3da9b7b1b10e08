// The speech-line table: the lines the battle's actors say.
using GameScripts.Tables;

namespace GameScripts.Battle
{
    public partial class BattleTableSet
    {
        public const string SpeechAsset = "tables/battle_speech";

        public ExlTable speechTable;

        public ExlTable SpeechLines { get { return Loaded(ref speechTable, SpeechAsset); } }
    }
}
