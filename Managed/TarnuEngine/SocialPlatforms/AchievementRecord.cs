using System;

namespace TarnuEngine.SocialPlatforms
{
    public class AchievementRecord : IAchievement
    {
        string m_Id;
        bool m_Completed;
        bool m_Hidden;
        DateTime m_LastReportedDate;
        double m_PercentCompleted;

        public AchievementRecord(string id, double percentCompleted, bool completed, bool hidden, DateTime lastReportedDate)
        {
            m_Id = id;
            m_PercentCompleted = percentCompleted;
            m_Completed = completed;
            m_Hidden = hidden;
            m_LastReportedDate = lastReportedDate;
        }

        public AchievementRecord(string id, double percent) : this(id, percent, false, false, DateTime.MinValue) {}

        public AchievementRecord() : this(SocialTexts.DefaultAchievementID, 0.0) {}

        public override string ToString()
        {
            return SocialTexts.Join(m_Id, m_PercentCompleted, m_Completed, m_Hidden, m_LastReportedDate);
        }

        public string id { get { return m_Id; } set { m_Id = value; } }
        public double percentCompleted { get { return m_PercentCompleted; } set { m_PercentCompleted = value; } }
        public bool completed { get { return m_Completed; } }
        public bool hidden { get { return m_Hidden; } }
        public DateTime lastReportedDate { get { return m_LastReportedDate; } }
    }
}
