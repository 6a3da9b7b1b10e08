// The progress map's tables, loaded by asset name on first use: the page table (title, attribute
// kind and value, colour, sprite), the node table (required level, page, predecessor, position,
// success rate in 1/10000, kind, colour, attribute kind and value) and the attribute table (the
// display name of each attribute kind). Tests set the fields directly.
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.GameData.ProgressMap
{
    public class MapTables
    {
        public const string PageAsset = "tables/map_page";
        public const string NodeAsset = "tables/map_node";
        public const string AttributeAsset = "tables/attribute_name";
        public static readonly string[] PageColumns = { "id", "title", "attrKind", "attrValue", "colour", "sprite" };
        public static readonly string[] NodeColumns = { "id", "level", "page", "predecessor", "x", "y", "rate", "kind", "colour", "attrKind", "attrValue" };
        public const string AttributeNameColumn = "name";

        public ExlTable pageTable;
        public ExlTable nodeTable;
        public ExlTable attributeTable;

        readonly NamedTables named = new NamedTables("Progress map");

        public static MapTables Instance { get { return Singleton<MapTables>.instance; } }

        public ExlTable Pages { get { return named.Loaded(ref pageTable, PageAsset); } }
        public ExlTable Nodes { get { return named.Loaded(ref nodeTable, NodeAsset); } }
        public ExlTable Attributes { get { return named.Loaded(ref attributeTable, AttributeAsset); } }

        public static object Cell(ExlTable table, int id, string column)
        {
            return table != null && table.GetRow(id) != null ? table.GetCellByColumnName(id, column) : null;
        }

        public static int Int(ExlTable table, int id, string column)
        {
            object cell = Cell(table, id, column);
            return cell is int ? (int)cell : 0;
        }

        public static string Text(ExlTable table, int id, string column) { return Cell(table, id, column) as string; }

        // "RRGGBB" as a colour of full opacity; white for a cell that is no such text.
        public static Color ParseColour(string hex)
        {
            int value;
            if (hex == null || hex.Length != 6 || !int.TryParse(hex, System.Globalization.NumberStyles.HexNumber,
                                                               System.Globalization.CultureInfo.InvariantCulture, out value))
                return new Color(1f, 1f, 1f, 1f);
            return new Color(((value >> 16) & 0xFF) / 255f, ((value >> 8) & 0xFF) / 255f, (value & 0xFF) / 255f, 1f);
        }
    }
}
