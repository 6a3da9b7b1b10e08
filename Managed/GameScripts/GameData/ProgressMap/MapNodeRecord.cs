// One node of the progress map, a row of the node table, with the lit flag of the server's progress.
using TarnuEngine;

namespace GameScripts.GameData.ProgressMap
{
    public class MapNodeRecord
    {
        public int id, requiredLevel, page, predecessor, x, y, rate, kind, attributeKind, attributeValue;
        public string colour;
        public bool lit;

        public static MapNodeRecord FromRow(int id)
        {
            var t = MapTables.Instance.Nodes;
            return new MapNodeRecord
            {
                id = id, requiredLevel = MapTables.Int(t, id, "level"), page = MapTables.Int(t, id, "page"),
                predecessor = MapTables.Int(t, id, "predecessor"), x = MapTables.Int(t, id, "x"), y = MapTables.Int(t, id, "y"),
                rate = MapTables.Int(t, id, "rate"), kind = MapTables.Int(t, id, "kind"), colour = MapTables.Text(t, id, "colour"),
                attributeKind = MapTables.Int(t, id, "attrKind"), attributeValue = MapTables.Int(t, id, "attrValue"),
            };
        }

        public int GetId() { return id; }
        public int GetPage() { return page; }
        public int GetKind() { return kind; }
        public Vector3 GetPosition() { return new Vector3(x, y, 0f); }
        public int GetRate() { return rate; }
        public int GetRequiredLevel() { return requiredLevel; }
        public int GetAttributeKind() { return attributeKind; }
        public int GetAttributeValue() { return attributeValue; }
    }
}
