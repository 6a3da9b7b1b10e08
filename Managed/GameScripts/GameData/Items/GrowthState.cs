// The level and progress of one growth item (type 100), from its extra text or a server update; the
// amount needed for the next level and the tooltip's level and progress lines.
using System;
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public class GrowthState
    {
        // From this level on the progress line shows the needed amount and 0.
        public const int TopProgressLevel = 10;
        public const int GrowthTextId = 4108;
        public const int LevelTextId = 11;
        public const string ProgressFormat = "{0} {1}/{2}";
        public const string LevelFormat = "{0} {1}";
        public const string WrapperFormat = "{0}";

        ClientItemInfo owner;
        public bool serverFlag;
        public bool hasServerData;
        public int valueE;
        public int valueD;
        public int valueC;
        public long needed;
        public long current;
        public int valueB;
        public int level;

        static readonly string[] Keys =
        {
            ItemExtraText.GrowthCurrentKey, ItemExtraText.GrowthLevelKey, ItemExtraText.GrowthValueCKey,
            ItemExtraText.GrowthValueBKey, ItemExtraText.GrowthValueEKey
        };

        // False for a malformed keyed piece (Parse).
        public bool Attach(string extraText, ClientItemInfo item)
        {
            level = 0;
            owner = item;
            return Parse(extraText);
        }

        // A later piece with the same key wins. False for a keyed piece that is no decimal number
        // (the other pieces are still read).
        public bool Parse(string text)
        {
            if (string.IsNullOrEmpty(text))
                return true;
            bool wellFormed = true;
            foreach (string piece in text.Split(new[] { ItemExtraText.PieceSeparator }, StringSplitOptions.RemoveEmptyEntries))
                for (int k = 0; k < Keys.Length; k++)
                {
                    string value = ItemExtraText.ValueAfter(piece, Keys[k]);
                    int parsed;
                    if (value == null)
                        continue;
                    if (ItemExtraText.TryParseInt(value, out parsed))
                        Store(k, parsed);
                    else
                        wellFormed = false;
                }
            return wellFormed;
        }

        void Store(int key, int value)
        {
            switch (key)
            {
            case 0: current = value; break;
            case 1: level = value; break;
            case 2: valueC = value; break;
            case 3: valueB = value; break;
            default: valueE = value; break;
            }
        }

        public void Fill(int valueB, long current, long needed, int level, int valueC, int valueD, bool flag)
        {
            this.valueB = valueB;
            this.current = current;
            this.needed = needed;
            this.level = level;
            this.valueC = valueC;
            this.valueD = valueD;
            serverFlag = flag;
            hasServerData = true;
        }

        public void ResetLevel() { level = 0; }

        // base x 2^(level - 1); the base itself at levels 0 and 1.
        public long NeededFor(long baseAmount)
        {
            long factor = 1;
            for (int i = 1; i < level; i++)
                factor *= 2;
            return baseAmount * factor;
        }

        public string GetProgressText()
        {
            if (owner == null)
                return "";
            needed = NeededFor(owner.growthRecord.GetGrowthBase());
            string title = ExlTableSet.GetText(GrowthTextId);
            string progress = level < TopProgressLevel
                ? string.Format(CultureInfo.InvariantCulture, ProgressFormat, title, current, needed)
                : string.Format(CultureInfo.InvariantCulture, ProgressFormat, title, needed, 0);
            return string.Format(CultureInfo.InvariantCulture, WrapperFormat, progress);
        }

        public string GetLevelText()
        {
            string text = string.Format(CultureInfo.InvariantCulture, LevelFormat, ExlTableSet.GetText(LevelTextId), level);
            return string.Format(CultureInfo.InvariantCulture, WrapperFormat, text);
        }

        public string GetLevelCaption() { return string.Format(CultureInfo.InvariantCulture, EnhanceState.LevelCaptionFormat, level); }

        public bool GetServerFlag() { return serverFlag; }
        public void SetServerFlag(bool value) { serverFlag = value; }
        public bool GetHasServerData() { return hasServerData; }
        public void SetHasServerData(bool value) { hasServerData = value; }
        public int GetValueE() { return valueE; }
        public void SetValueE(int value) { valueE = value; }
        public int GetValueD() { return valueD; }
        public void SetValueD(int value) { valueD = value; }
        public int GetValueC() { return valueC; }
        public void SetValueC(int value) { valueC = value; }
        public long GetNeeded() { return needed; }
        public void SetNeeded(long value) { needed = value; }
        public long GetCurrent() { return current; }
        public void SetCurrent(long value) { current = value; }
        public int GetValueB() { return valueB; }
        public void SetValueB(int value) { valueB = value; }
        public int GetLevel() { return level; }
        public void SetLevel(int value) { level = value; }
    }
}
