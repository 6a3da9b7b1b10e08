// The item-table row of one item id, as the reward texts read it: bound by Load, its name in the
// colour markup of its quality.
using GameScripts.GameState;

namespace GameScripts.Items
{
    public class ItemRecord
    {
        public const string ClosingMarkup = "[-]";

        // Six-character colour codes of the quality levels 0 to 9.
        public static readonly string[] qualityCodes = { "000000", "aaaaaa", "ffffff", "00ff00", "0070dd", "a335ee", "ff9b00", "ff0000", "ff9b00", "ccaa22" };

        // The quality shown until the item table tells each item's own.
        public const int PlainQuality = 2;

        int boundId;

        // False, and unbound, when the item table has no row for the id.
        public bool Load(int itemId)
        {
            ExlTable table = ExlTableSet.ConfigTable020;
            bool found = table != null && table.GetRow(itemId) != null;
            boundId = found ? itemId : 0;
            return found;
        }

        public string GetName() { return GameEventHub.GetItemName(boundId); }

        public string GetColoredName() { return "[" + qualityCodes[PlainQuality] + "]" + GetName() + ClosingMarkup; }
    }
}
