// One page of the progress map, a row of the page table (page numbers from 1).
namespace GameScripts.GameData.ProgressMap
{
    public class MapPageRecord
    {
        public int page, attributeKind, attributeValue;
        public string title, colour, spriteName;

        public static MapPageRecord FromRow(int page)
        {
            var t = MapTables.Instance.Pages;
            return new MapPageRecord
            {
                page = page, title = MapTables.Text(t, page, "title"), attributeKind = MapTables.Int(t, page, "attrKind"),
                attributeValue = MapTables.Int(t, page, "attrValue"), colour = MapTables.Text(t, page, "colour"),
                spriteName = MapTables.Text(t, page, "sprite"),
            };
        }
    }
}
