// The looks of worn items, from the item table: an item's look name (the sprite set the character
// model puts on for it) and the item a costume is paired with.
namespace GameScripts.GameData.Items
{
    public static class ItemLooks
    {
        // The look cell that means "no look".
        public const string NoLook = "none";

        // Null when the id is not above 0, the item is not in the table, or it has no look.
        public static string GetLookName(int itemId)
        {
            var record = new ClientItemSeed();
            if (itemId <= 0 || !record.Load(itemId))
                return null;
            string look = record.GetModelName();
            return string.IsNullOrEmpty(look) || look == NoLook ? null : look;
        }

        // 0 when the costume is not in the table or is paired with nothing.
        public static int GetPairedItemId(int costumeId)
        {
            var record = new ClientItemSeed();
            return costumeId > 0 && record.Load(costumeId) ? System.Math.Max(0, record.GetLinkedItemId()) : 0;
        }
    }
}
