// The limit line of a discounted item: what limits the next purchase (total count, today's count,
// or the time left of the sale) and its text; a used-up count or a sale time that is over leaves
// the item unavailable (text 3626, no purchase).
using GameScripts.GameData;
using GameScripts.Tables;

namespace GameScripts.Screens.Shop
{
    public static class DiscountLimit
    {
        public const int TimeLeftText = 3621;
        public const int TotalCountText = 3622;
        public const int DailyCountText = 3623;
        public const int LastHourText = 3625;
        public const int UnavailableText = 3626;
        public const int Unlimited = -1;

        public const int ByTotal = 0;
        public const int ByDaily = 1;
        public const int ByTime = 2;
        public const int Unavailable = -1;

        // The kind of limit for the counts and the whole hours left (0 in the last hour, below 0
        // once over).
        public static int KindOf(int totalCount, int dailyCount, int hoursLeft)
        {
            if (!Open(totalCount) || !Open(dailyCount) || hoursLeft < 0)
                return Unavailable;
            if (totalCount >= 1)
                return ByTotal;
            return dailyCount >= 1 ? ByDaily : ByTime;
        }

        public static string Text(int kind, int totalCount, int dailyCount, int hoursLeft)
        {
            switch (kind)
            {
                case ByTotal: return GameDataText.Format(TotalCountText, totalCount);
                case ByDaily: return GameDataText.Format(DailyCountText, dailyCount);
                case ByTime: return hoursLeft >= 1 ? GameDataText.Format(TimeLeftText, hoursLeft / 24, hoursLeft % 24) : ExlTableSet.GetTextOr(LastHourText, "");
                default: return ExlTableSet.GetTextOr(UnavailableText, "");
            }
        }

        static bool Open(int count) { return count == Unlimited || count > 0; }
    }
}
