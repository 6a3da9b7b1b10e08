namespace TarnuEngine.SocialPlatforms
{
    /// <summary>A request for a leaderboard's scores and, once loaded, what the load brought.</summary>
    public class LeaderboardRequest : ILeaderboardRequest
    {
        IScore m_LocalUserScore;
        IScore[] m_Scores;
        string m_Title;
        string[] m_UserIDs;
        string m_ID;
        bool m_Loading;
        uint m_MaxRange;
        int m_UserScope;
        Range m_Range;
        int m_TimeScope;

        /// <summary>A request of the default leaderboard for ranks 1 to 10, all players (scope 0), all time (scope 2), with no scores yet.</summary>
        public LeaderboardRequest()
        {
            m_ID = SocialTexts.DefaultLeaderboardID;
            m_Range = new Range(1, 10);
            m_UserScope = 0;
            m_TimeScope = 2;
            m_Loading = false;
            m_LocalUserScore = new ScoreRecord(SocialTexts.DefaultLeaderboardID, 0);
            m_MaxRange = 0;
            m_Scores = new ScoreRecord[0];
            m_Title = SocialTexts.DefaultLeaderboardID;
            m_UserIDs = new string[0];
        }

        /// <summary>Sets the local player's score.</summary>
        public void SetLocalScore(IScore score) { m_LocalUserScore = score; }
        /// <summary>Sets the number of entries the leaderboard holds.</summary>
        public void SetMaxRange(uint maxRange) { m_MaxRange = maxRange; }
        /// <summary>Sets the loaded scores.</summary>
        public void SetScores(IScore[] scores) { m_Scores = scores; }
        /// <summary>Sets the leaderboard's title.</summary>
        public void SetTitle(string title) { m_Title = title; }
        /// <summary>The ids of the players the request is limited to; always empty (no setter).</summary>
        public string[] UserFilterGetter() { return m_UserIDs; }

        /// <summary>The request's fields and the numbers of scores and player ids in text.</summary>
        public override string ToString()
        {
            return string.Concat(new object[] { "ID: '", m_ID, "' Title: '", m_Title, "' Loading: '", m_Loading,
                                                "' Range: [", m_Range.from, ",", m_Range.count, "] MaxRange: '", m_MaxRange,
                                                "' Scores: '", m_Scores.Length, "' UserScope: '", m_UserScope,
                                                "' TimeScope: '", m_TimeScope, "' UserFilter: '", m_UserIDs.Length });
        }

        /// <summary>The leaderboard's id.</summary>
        public string id { get { return m_ID; } set { m_ID = value; } }
        /// <summary>Which players' scores: an integer passed unchanged to the platform's player scope (0: all players).</summary>
        public int userScope { get { return m_UserScope; } set { m_UserScope = value; } }
        /// <summary>The ranks to load.</summary>
        public Range range { get { return m_Range; } set { m_Range = value; } }
        /// <summary>Which time's scores: an integer passed unchanged to the platform's time scope (2: all time).</summary>
        public int timeScope { get { return m_TimeScope; } set { m_TimeScope = value; } }
        /// <summary>The local player's score, as the last load brought it.</summary>
        public IScore localUserScore { get { return m_LocalUserScore; } }
        /// <summary>The scores the last load brought.</summary>
        public IScore[] scores { get { return m_Scores; } }
        /// <summary>The leaderboard's title, as the last load brought it.</summary>
        public string title { get { return m_Title; } }
        /// <summary>The number of entries the leaderboard holds, as the last load brought it.</summary>
        public uint maxRange { get { return m_MaxRange; } }
    }
}
