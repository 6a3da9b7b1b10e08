// Who may buy and try on a job-bound look (item kind 22): a job mask of -1 fits every job, any
// other mask fits the jobs whose bit is set.
using GameScripts.GameData.Items;

namespace GameScripts.Screens.Shop
{
    public static class MallJobRule
    {
        public const int JobBoundKind = 22;
        public const int JobMismatchText = 9125;

        public static bool Fits(int jobMask, int job) { return jobMask == -1 || (job >= 0 && job < 32 && (jobMask & (1 << job)) != 0); }

        // True for an item that is not job-bound, or whose mask fits the player's job.
        public static bool Allows(ClientItemSeed item)
        {
            return !item.IsBound || item.GetItemType() != JobBoundKind || Fits(item.GetClassMask(), ItemPlayer.ClassNumber);
        }
    }
}
