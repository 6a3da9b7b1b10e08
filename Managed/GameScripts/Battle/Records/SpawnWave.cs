// One wave of a stage (monsters, goods or an area effect, told apart by category), filled from the
// wave's parameter map, with its '#'-separated type ids and their rotation cursor and its
// per-position values. Every fill re-reads the type ids from typeText and drops the position
// values of the wave before, which the next lookup reads from the new positionText.
using System.Collections.Generic;
using System.Globalization;

namespace GameScripts.Battle
{
    public class SpawnWave : PojoBase
    {
        [RecordOwned] public char[] separators;
        public string category;
        [RecordOwned] public List<int> typeIds;
        public string positionText;
        public string typeText;
        public string triggerRangeText;
        [RecordOwned] public List<int> positionValues;
        public string areaCellsText2;
        public string areaCellsText1;
        public string emitterIdsText;
        public int guideGated;
        public int eventTag;
        public int goodsExtra;
        public int enterDistance;
        public int approachDistance;
        public int approach;
        public int cellRow;
        public int spawnKind;
        public int dialogueId;
        public int initialCount;
        public int cellColumn;
        public int goodsMode;
        [RecordOwned] public int rotationIndex;
        public int remaining;
        public int effectShots;
        public int effectActivation;
        public int spareValue;
        public int effectVolleys;
        public int effectScatter;
        public int effectStartDelayMs;
        public int effectIntervalMs;

        const char Separator = '#';

        // The categories of goods and area-effect waves; any other is a monster wave.
        public const string GoodsCategory = "goods";
        public const string EffectCategory = "effect";
        // The goods modes of goods spawned by a wave step and of goods left when the area is cleared.
        public const int SpawnedGoodsMode = 3, ClearGoodsMode = 4;

        public static bool IsGoods(SpawnWave wave) { return wave != null && wave.category == GoodsCategory; }
        public static bool IsEffect(SpawnWave wave) { return wave != null && wave.category == EffectCategory; }

        // How often a spawn pass spawns the wave: its remaining count, at least once.
        public int RepeatCount() { return remaining < 1 ? 1 : remaining; }

        protected override void OnFilled()
        {
            SetTypeText(typeText);
            if (positionValues != null)
                positionValues.Clear();
        }

        public List<int> GetTypeIds() { return typeIds; }

        public void SetTypeText(string text)
        {
            rotationIndex = 0;
            ClearTypeIds();
            typeText = text;
            ParseTypeList();
        }

        public void ClearTypeIds()
        {
            if (typeIds != null)
                typeIds.Clear();
        }

        // Ids above 0, in order; empty pieces are skipped. A piece that is no decimal integer throws
        // a format error, keeping the ids before it.
        public void ParseTypeList()
        {
            if (separators == null)
                separators = new[] { Separator };
            if (string.IsNullOrEmpty(typeText))
                return;
            string[] pieces = typeText.Split(separators);
            if (pieces.Length == 0)
                return;
            if (typeIds == null)
                typeIds = new List<int>();
            typeIds.Clear();
            foreach (string piece in pieces)
            {
                if (string.IsNullOrEmpty(piece))
                    continue;
                int value = int.Parse(piece, NumberStyles.Integer, CultureInfo.InvariantCulture);
                if (value > 0)
                    typeIds.Add(value);
            }
        }

        // The next type id, cycling through the list; 0 when there is none.
        public int NextInRotation()
        {
            if (typeIds == null || typeIds.Count == 0)
                return 0;
            if (rotationIndex < 0 || rotationIndex >= typeIds.Count)
                rotationIndex = 0;
            return typeIds[rotationIndex++];
        }

        // Moves the cursor onto the first entry equal to the id (past the end when absent, which the
        // next rotation turns back to the start).
        public void SetRotationTo(int id)
        {
            rotationIndex = 0;
            if (typeIds == null || typeIds.Count <= 1)
                return;
            while (rotationIndex < typeIds.Count && typeIds[rotationIndex] != id)
                rotationIndex++;
        }

        // Every piece, zero and negative values included; empty pieces (a trailing '#') are skipped.
        public void ParsePositionValues()
        {
            if (string.IsNullOrEmpty(positionText))
                return;
            if (positionValues == null)
                positionValues = new List<int>();
            foreach (string piece in positionText.Split(new[] { Separator }))
                if (piece.Length > 0)
                    positionValues.Add(int.Parse(piece, NumberStyles.Integer, CultureInfo.InvariantCulture));
        }

        // The value for a position of 0 or more, cycling through the values; -1 when there are none.
        public int ValueForPosition(int position)
        {
            if (positionValues == null)
                positionValues = new List<int>();
            if (positionValues.Count == 0)
                ParsePositionValues();
            if (positionValues.Count == 0)
                return -1;
            return positionValues[position % positionValues.Count];
        }
    }
}
