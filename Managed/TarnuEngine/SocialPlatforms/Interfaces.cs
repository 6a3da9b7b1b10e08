// The social-platform interfaces scripts program against: players, achievements, their
// descriptions, scores, leaderboard requests and the service that loads and reports them.
using System;

namespace TarnuEngine.SocialPlatforms
{
    /// <summary>The local player's progress on one achievement.</summary>
    public interface IAchievement
    {
        /// <summary>The achievement's id.</summary>
        string id { get; set; }
        /// <summary>How far the achievement is completed, in percent (0 to 100).</summary>
        double percentCompleted { get; set; }
        /// <summary>True when the achievement is completed.</summary>
        bool completed { get; }
        /// <summary>True when the achievement is hidden.</summary>
        bool hidden { get; }
        /// <summary>When the progress was last reported.</summary>
        DateTime lastReportedDate { get; }
    }

    /// <summary>The description of an achievement.</summary>
    public interface IAchievementDescription
    {
        /// <summary>The achievement's id.</summary>
        string id { get; set; }
        /// <summary>The achievement's title.</summary>
        string title { get; }
        /// <summary>The text shown once the achievement is achieved.</summary>
        string achievedDescription { get; }
        /// <summary>The text shown while the achievement is not achieved.</summary>
        string unachievedDescription { get; }
        /// <summary>True when the achievement stays hidden until achieved.</summary>
        bool hidden { get; }
        /// <summary>The points the achievement gives at most.</summary>
        int points { get; }
    }

    /// <summary>A request for a leaderboard's scores: which board, players, ranks and time.</summary>
    public interface ILeaderboardRequest
    {
        /// <summary>The leaderboard's id.</summary>
        string id { get; set; }
        /// <summary>Which players' scores: an integer passed unchanged to the platform's player scope (0: all players).</summary>
        int userScope { get; set; }
        /// <summary>The ranks to load.</summary>
        Range range { get; set; }
        /// <summary>Which time's scores: an integer passed unchanged to the platform's time scope (2: all time).</summary>
        int timeScope { get; set; }
    }

    /// <summary>A player's profile.</summary>
    public interface IUserProfile
    {
        /// <summary>The player's name.</summary>
        string userName { get; }
        /// <summary>The player id.</summary>
        string id { get; }
        /// <summary>True when the player is a friend of the local player.</summary>
        bool isFriend { get; }
        /// <summary>The player's state; 3 for every profile this engine makes.</summary>
        int state { get; }
    }

    /// <summary>The player signed in on this device.</summary>
    public interface ILocalPlayer : IUserProfile
    {
        /// <summary>True once the local player is signed in.</summary>
        bool authenticated { get; }
    }

    /// <summary>A score on a leaderboard.</summary>
    public interface IScore
    {
        /// <summary>The leaderboard's id.</summary>
        string leaderboardID { get; set; }
        /// <summary>The score.</summary>
        long value { get; set; }
    }

    /// <summary>A social service: the local player, friends, achievements and leaderboards; every answer comes later through a callback.</summary>
    public interface ISocialService
    {
        /// <summary>The local player.</summary>
        ILocalPlayer LocalPlayerGetter();
        /// <summary>Loads the profiles of the users; the callback gets them.</summary>
        void LoadUsers(string[] userIDs, Action<IUserProfile[]> callback);
        /// <summary>Reports an achievement's progress in percent; the callback gets whether it was stored.</summary>
        void ReportProgress(string achievementID, double progress, Action<bool> callback);
        /// <summary>Loads the descriptions of the game's achievements; the callback gets them.</summary>
        void LoadAchievementDescriptions(Action<IAchievementDescription[]> callback);
        /// <summary>Loads the local player's achievements; the callback gets them.</summary>
        void LoadAchievements(Action<IAchievement[]> callback);
        /// <summary>A new achievement record to report progress with.</summary>
        IAchievement CreateAchievementRecord();
        /// <summary>Reports a score to the leaderboard; the callback gets whether it was stored.</summary>
        void ReportScore(long score, string board, Action<bool> callback);
        /// <summary>Loads the scores of the leaderboard; the callback gets them.</summary>
        void LoadScores(string leaderboardID, Action<IScore[]> callback);
        /// <summary>A new leaderboard request.</summary>
        ILeaderboardRequest CreateLeaderboardRequest();
        /// <summary>Shows the service's achievements screen.</summary>
        void ShowAchievementsUI();
        /// <summary>Shows the service's leaderboard screen.</summary>
        void ShowLeaderboardUI();
        /// <summary>Signs the local player in; the callback gets whether it succeeded.</summary>
        void Authenticate(ILocalPlayer user, Action<bool> callback);
        /// <summary>Loads the local player's friends; the callback gets whether it succeeded.</summary>
        void LoadFriends(ILocalPlayer user, Action<bool> callback);
        /// <summary>Loads the scores the request selects into it; the callback gets whether it succeeded.</summary>
        void LoadScores(ILeaderboardRequest board, Action<bool> callback);
        /// <summary>True while the request's scores are loading.</summary>
        bool IsLeaderboardLoading(ILeaderboardRequest board);
    }

    /// <summary>A leaderboard range: count entries starting at rank from (ranks count from 1).</summary>
    public struct Range
    {
        /// <summary>The first rank, from 1.</summary>
        public int from;
        /// <summary>The number of entries.</summary>
        public int count;

        /// <summary>The range of valueCount entries from rank fromValue.</summary>
        public Range(int fromValue, int valueCount)
        {
            from = fromValue;
            count = valueCount;
        }
    }
}
