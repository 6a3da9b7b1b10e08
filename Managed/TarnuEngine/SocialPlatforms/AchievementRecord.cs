using System;

namespace TarnuEngine.SocialPlatforms
{
    /// <summary>The local player's progress on one achievement.</summary>
    public class AchievementRecord : IAchievement
    {
        string m_Id;
        bool m_Completed;
        bool m_Hidden;
        DateTime m_LastReportedDate;
        double m_PercentCompleted;

        /// <summary>A record with all its fields.</summary>
        public AchievementRecord(string id, double percentCompleted, bool completed, bool hidden, DateTime lastReportedDate)
        {
            m_Id = id;
            m_PercentCompleted = percentCompleted;
            m_Completed = completed;
            m_Hidden = hidden;
            m_LastReportedDate = lastReportedDate;
        }

        /// <summary>A record of the progress: not completed, not hidden, never reported.</summary>
        public AchievementRecord(string id, double percent) : this(id, percent, false, false, DateTime.MinValue) {}

        /// <summary>A record of the default achievement id at 0 percent.</summary>
        public AchievementRecord() : this(SocialTexts.DefaultAchievementID, 0.0) {}

        /// <summary>The id, percentage, completed and hidden flags and last reported date in text.</summary>
        public override string ToString()
        {
            return SocialTexts.Join(m_Id, m_PercentCompleted, m_Completed, m_Hidden, m_LastReportedDate);
        }

        /// <summary>The achievement's id.</summary>
        public string id { get { return m_Id; } set { m_Id = value; } }
        /// <summary>How far the achievement is completed, in percent (0 to 100).</summary>
        public double percentCompleted { get { return m_PercentCompleted; } set { m_PercentCompleted = value; } }
        /// <summary>True when the achievement is completed.</summary>
        public bool completed { get { return m_Completed; } }
        /// <summary>True when the achievement is hidden.</summary>
        public bool hidden { get { return m_Hidden; } }
        /// <summary>When the progress was last reported; the class library's minimum date when never.</summary>
        public DateTime lastReportedDate { get { return m_LastReportedDate; } }
    }
}
