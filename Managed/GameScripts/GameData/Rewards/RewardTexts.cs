// The text of one reward as the reward lists show it: an item's name and count, any other kind's
// caption and amount (gold with the level bonus while the hub's bonus flag is set).
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using UIKit;

namespace GameScripts.GameData
{
    public static class RewardTexts
    {
        public const string Separator = ": ";
        public const string CountSeparator = " x";
        public const string Closing = "";
        public const int ItemKind = 3;
        public const int GoldKind = 2;

        // The text id and separator form of kinds 1, 2 and 4 to 11; 3 (an item) is told apart.
        static readonly Dictionary<int, int> KindTexts = new Dictionary<int, int>
        {
            { 1, 3003 }, { 2, 3004 }, { 4, 3005 }, { 5, 4031 }, { 6, 7006 }, { 7, 6005 }, { 8, 43 }, { 9, 9169 }, { 10, 9600 }, { 11, 9605 },
        };

        // Empty for a kind without a caption.
        public static string Describe(RewardEntry entry)
        {
            if (entry == null)
                return "";
            if (entry.kind == ItemKind)
                return ItemName((int)entry.value) + CountSeparator + entry.count.ToString(CultureInfo.InvariantCulture);
            int textId;
            if (!KindTexts.TryGetValue(entry.kind, out textId))
                return "";
            string amount = entry.kind == GoldKind ? ((int)entry.value + LevelBonus()).ToString(CultureInfo.InvariantCulture) : entry.value.ToString(CultureInfo.InvariantCulture);
            return (ExlTableSet.LookupText(textId) ?? "") + Separator + amount + Closing;
        }

        // A list entry of a reward named by its description; for an item the value is its template id.
        public static RewardEntry Entry(int kind, long value, int count)
        {
            var entry = new RewardEntry { kind = kind, value = value, count = count };
            if (kind == ItemKind)
                entry.itemId = (int)value;
            entry.name = Describe(entry);
            return entry;
        }

        // A table's reward triple (kind, item, amount): an item with its count, any other kind with
        // its amount as the value.
        public static RewardEntry FromTriple(int kind, int item, int amount)
        {
            return Entry(kind, kind == ItemKind ? item : amount, amount);
        }

        // The level table's bonus of the player's level while the hub's bonus flag is set; else 0.
        static int LevelBonus()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            ExlTable table = ExlTableSet.ConfigTable072;
            if (!hub.levelBonusOn || table == null)
                return 0;
            object cell = table.GetCell(GameEventHub.GetPlayerLevel(), ExlColumnIndex072.levelBonusItem);
            return cell is int ? (int)cell : 0;
        }

        static string ItemName(int templateId)
        {
            var seed = new ClientItemSeed();
            return seed.Load(templateId) ? seed.GetName() ?? "" : "";
        }
    }
}
