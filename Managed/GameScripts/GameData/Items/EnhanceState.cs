// The enhancement level and the six gem sockets of one equipment item, parsed from the item's extra
// text; whether it can be enhanced further, the cost of the next level and the level texts.
using System;
using System.Globalization;
using GameScripts.Config;

namespace GameScripts.GameData.Items
{
    // One socket: its kind, whether it is open, and the socketed gem's item id (-1: empty).
    public struct SLOT_STR_INFO_OBJ
    {
        public int socketKind;
        public bool isOpen;
        public int gemId;
    }

    public class EnhanceState
    {
        public const int SocketCount = 6;
        public const string LevelTextFormat = "+{0}";
        public const string LevelLabelFormat = "Level +{0}";
        public const string LevelCaptionFormat = "Lv.{0}";

        public SLOT_STR_INFO_OBJ[] sockets;
        public int level;
        public int stateFlag;

        public EnhanceState()
        {
            sockets = new SLOT_STR_INFO_OBJ[SocketCount];
            stateFlag = 1;
        }

        // False when the text held a malformed socket list: the sockets are left empty then.
        public bool SetFromText(string text)
        {
            Reset();
            return Parse(text);
        }

        public void Reset()
        {
            level = 0;
            for (int i = 0; i < sockets.Length; i++)
            {
                sockets[i].gemId = -1;
                sockets[i].isOpen = false;
            }
        }

        // The last level piece gives the level (0 without one); a socket list of six sockets fills
        // them. False for a level or socket piece that is not made of decimal numbers.
        public bool Parse(string text)
        {
            int newLevel = 0;
            bool wellFormed = true;
            if (!string.IsNullOrEmpty(text))
            {
                foreach (string piece in text.Split(new[] { ItemExtraText.PieceSeparator }, StringSplitOptions.RemoveEmptyEntries))
                {
                    if (piece.StartsWith(ItemExtraText.LevelKey, StringComparison.Ordinal))
                    {
                        string value = ItemExtraText.ValueAfter(piece, ItemExtraText.LevelKey);
                        int parsed;
                        if (value == null)
                            continue;
                        if (ItemExtraText.TryParseInt(value, out parsed))
                            newLevel = parsed;
                        else
                            wellFormed = false;
                    }
                    else if (piece.StartsWith(ItemExtraText.SocketKey, StringComparison.Ordinal))
                    {
                        string value = ItemExtraText.ValueAfter(piece, ItemExtraText.SocketKey);
                        if (value != null && !ParseSockets(value))
                            wellFormed = false;
                    }
                }
            }
            level = newLevel;
            return wellFormed;
        }

        // Only a list of exactly six sockets is taken; on a malformed socket every socket stays empty.
        public bool ParseSockets(string text)
        {
            if (string.IsNullOrEmpty(text))
                return true;
            string[] pieces = text.Split(new[] { ItemExtraText.SocketSeparator }, StringSplitOptions.RemoveEmptyEntries);
            if (pieces.Length != SocketCount)
                return true;
            var parsed = new SLOT_STR_INFO_OBJ[SocketCount];
            for (int i = 0; i < SocketCount; i++)
                if (!ParseSocket(pieces[i], out parsed[i]))
                    return false;
            parsed.CopyTo(sockets, 0);
            return true;
        }

        public static bool ParseSocket(string text, out SLOT_STR_INFO_OBJ socket)
        {
            socket = new SLOT_STR_INFO_OBJ { gemId = -1 };
            string[] numbers = text.Split(new[] { ItemExtraText.SocketFieldSeparator }, StringSplitOptions.RemoveEmptyEntries);
            int kind, open, gem;
            if (numbers.Length < 3 || !ItemExtraText.TryParseInt(numbers[0], out kind) || !ItemExtraText.TryParseInt(numbers[1], out open)
                || !ItemExtraText.TryParseInt(numbers[2], out gem))
                return false;
            socket = new SLOT_STR_INFO_OBJ { socketKind = kind, isOpen = open == 1, gemId = gem };
            return true;
        }

        public bool CanEnhance() { return level < 2 * ItemPlayer.Level - 1; }

        // The enhancement table's cost of level + 1 times the whole part of the factor at the index;
        // 0 past the table's highest level.
        public int NextCost(int costIndex)
        {
            object cost = ItemTables.Enhancements.GetCell(level + 1, ItemTables.EnhancementCostColumn);
            if (cost == null)
                return 0;
            return (int)cost * (int)ClientConfig.GetFactor(costIndex);
        }

        public EnhanceState Clone() { return new EnhanceState { level = level }; }

        public string GetLevelText() { return level > 0 ? Format(LevelTextFormat) : ""; }
        public string GetLevelLabel() { return level > 0 ? Format(LevelLabelFormat) : ""; }
        public string GetLevelCaption() { return Format(LevelCaptionFormat); }

        string Format(string format) { return string.Format(CultureInfo.InvariantCulture, format, level); }

        public int GetLevel() { return level; }
        public void SetLevel(int value) { level = value; }
        public SLOT_STR_INFO_OBJ[] GetSockets() { return sockets; }
        public void SetSockets(SLOT_STR_INFO_OBJ[] value) { sockets = value; }
        public int GetStateFlag() { return stateFlag; }
        public void SetStateFlag(int value) { stateFlag = value; }
    }
}
