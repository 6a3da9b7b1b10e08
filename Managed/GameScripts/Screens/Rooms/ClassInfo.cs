// The classes the room screens show: the sprite of a class (class 0 has the empty sprite), its name
// and its group from the class table (-1 without a row).
using System.Globalization;
using GameScripts.Tables;

namespace GameScripts.Screens.Rooms
{
    public static class ClassInfo
    {
        public const string EmptySprite = "class_none";
        public const string SpriteFormat = "class_{0}";

        public static string GetSpriteName(int classId)
        {
            return classId == 0 ? EmptySprite : string.Format(CultureInfo.InvariantCulture, SpriteFormat, classId);
        }

        public static string GetName(int classId)
        {
            ExlTable table = RoomTables.Instance.Classes;
            return table != null ? RoomTables.Str(table, table.GetRow(classId), RoomTables.NameColumn) : "";
        }

        public static int GetGroup(int classId)
        {
            ExlTable table = RoomTables.Instance.Classes;
            ExlRow_kx row = table != null ? table.GetRow(classId) : null;
            return row != null ? RoomTables.Int(table, row, RoomTables.GroupColumn) : -1;
        }
    }
}
