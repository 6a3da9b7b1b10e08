// The default texts of the social data classes and the joins of their text forms.
namespace TarnuEngine.SocialPlatforms
{
    internal static class SocialTexts
    {
        internal const string DefaultPlayerID = "0";
        internal const string DefaultUserName = "Uninitialized";
        internal const string DefaultAchievementID = "unknown";
        internal const string DefaultLeaderboardID = "unknown_leaderboard";
        internal const string Separator = " - ";

        // The values in their default text forms, the separator between them.
        internal static string Join(params object[] values)
        {
            object[] parts = new object[values.Length * 2 - 1];
            for (int i = 0; i < values.Length; ++i)
            {
                if (i > 0)
                    parts[i * 2 - 1] = Separator;
                parts[i * 2] = values[i];
            }
            return string.Concat(parts);
        }
    }
}
