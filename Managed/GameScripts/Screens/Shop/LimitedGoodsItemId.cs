// The item id of a limited shop record: one id for every job, or one id per job separated by
// commas (index = the player's job). A job beyond the parts takes the first part; a part that is
// no decimal int32 gives 0, logged.
using System.Globalization;
using GameScripts.GameData;

namespace GameScripts.Screens.Shop
{
    public static class LimitedGoodsItemId
    {
        public static int For(string itemIds, int job)
        {
            string[] parts = (itemIds ?? "").Split(',');
            string part = parts.Length == 1 || job < 0 || job >= parts.Length ? parts[0] : parts[job];
            int id;
            if (int.TryParse(part.Trim(), NumberStyles.Integer, CultureInfo.InvariantCulture, out id))
                return id;
            GameDataLog.Warning("A limited shop record names no item id: \"" + itemIds + "\"");
            return 0;
        }
    }
}
