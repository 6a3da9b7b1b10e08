namespace TarnuEngine.SocialPlatforms
{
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

        public void SetLocalScore(IScore score) { m_LocalUserScore = score; }
        public void SetMaxRange(uint maxRange) { m_MaxRange = maxRange; }
        public void SetScores(IScore[] scores) { m_Scores = scores; }
        public void SetTitle(string title) { m_Title = title; }
        public string[] UserFilterGetter() { return m_UserIDs; }

        public override string ToString()
        {
            return string.Concat(new object[] { "ID: '", m_ID, "' Title: '", m_Title, "' Loading: '", m_Loading,
                                                "' Range: [", m_Range.from, ",", m_Range.count, "] MaxRange: '", m_MaxRange,
                                                "' Scores: '", m_Scores.Length, "' UserScope: '", m_UserScope,
                                                "' TimeScope: '", m_TimeScope, "' UserFilter: '", m_UserIDs.Length });
        }

        public string id { get { return m_ID; } set { m_ID = value; } }
        public int userScope { get { return m_UserScope; } set { m_UserScope = value; } }
        public Range range { get { return m_Range; } set { m_Range = value; } }
        public int timeScope { get { return m_TimeScope; } set { m_TimeScope = value; } }
        // What the last load brought.
        public IScore localUserScore { get { return m_LocalUserScore; } }
        public IScore[] scores { get { return m_Scores; } }
        public string title { get { return m_Title; } }
        public uint maxRange { get { return m_MaxRange; } }
    }
}
