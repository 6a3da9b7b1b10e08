using System;

namespace TarnuEngine.SocialPlatforms
{
    /// <summary>A score on a leaderboard, with the player, date, display text and rank.</summary>
    public class ScoreRecord : IScore
    {
        string m_FormattedValue;
        string m_UserID;
        string m_LeaderboardID;
        DateTime m_Date;
        int m_Rank;
        long m_Value;

        /// <summary>A score of the default player made now, unranked (-1), without display text.</summary>
        public ScoreRecord(string leaderboardID, long value)
            : this(leaderboardID, value, SocialTexts.DefaultPlayerID, DateTime.Now, "", -1) {}

        /// <summary>A score with all its fields.</summary>
        public ScoreRecord(string leaderboardID, long value, string userID, DateTime date, string formattedValue, int rank)
        {
            m_LeaderboardID = leaderboardID;
            m_Value = value;
            m_UserID = userID;
            m_Date = date;
            m_FormattedValue = formattedValue;
            m_Rank = rank;
        }

        /// <summary>The rank, value, leaderboard id, player id and date in text.</summary>
        public override string ToString()
        {
            return string.Concat(new object[] { "Rank: '", m_Rank, "' Value: '", m_Value, "' Category: '", m_LeaderboardID,
                                                "' PlayerID: '", m_UserID, "' Date: '", m_Date });
        }

        /// <summary>The leaderboard's id.</summary>
        public string leaderboardID { get { return m_LeaderboardID; } set { m_LeaderboardID = value; } }
        /// <summary>The score.</summary>
        public long value { get { return m_Value; } set { m_Value = value; } }
        /// <summary>The id of the player who made the score.</summary>
        public string userID { get { return m_UserID; } }
        /// <summary>The score as the platform formats it for display; empty when not from the platform.</summary>
        public string formattedValue { get { return m_FormattedValue; } }
        /// <summary>The score's rank on the leaderboard, from 1; -1 when unranked.</summary>
        public int rank { get { return m_Rank; } }
        /// <summary>When the score was made.</summary>
        public DateTime date { get { return m_Date; } }
    }
}
