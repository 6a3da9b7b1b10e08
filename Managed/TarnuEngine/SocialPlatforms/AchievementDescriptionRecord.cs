namespace TarnuEngine.SocialPlatforms
{
    public class AchievementDescriptionRecord : IAchievementDescription
    {
        string m_Title;
        // Kept for the record's owner; there is no getter.
#pragma warning disable 414
        Texture2D m_Image;
#pragma warning restore 414
        string m_AchievedDescription;
        string m_UnachievedDescription;
        string m_Id;
        bool m_Hidden;
        int m_Points;

        public AchievementDescriptionRecord(string id, string title, Texture2D image, string achievedDescription,
                                            string unachievedDescription, bool hidden, int points)
        {
            m_Id = id;
            m_Title = title;
            m_Image = image;
            m_AchievedDescription = achievedDescription;
            m_UnachievedDescription = unachievedDescription;
            m_Hidden = hidden;
            m_Points = points;
        }

        public void SetImage(Texture2D image) { m_Image = image; }

        public override string ToString()
        {
            return SocialTexts.Join(m_Id, m_Title, m_AchievedDescription, m_UnachievedDescription, m_Points, m_Hidden);
        }

        public string id { get { return m_Id; } set { m_Id = value; } }
        public string title { get { return m_Title; } }
        public string achievedDescription { get { return m_AchievedDescription; } }
        public string unachievedDescription { get { return m_UnachievedDescription; } }
        public bool hidden { get { return m_Hidden; } }
        public int points { get { return m_Points; } }
    }
}
