namespace TarnuEngine.SocialPlatforms
{
    /// <summary>The description of an achievement as the social platform reports it.</summary>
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

        /// <summary>A description with all its fields.</summary>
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

        /// <summary>Sets the achievement's image.</summary>
        public void SetImage(Texture2D image) { m_Image = image; }

        /// <summary>The id, title, both descriptions, points and hidden flag in text.</summary>
        public override string ToString()
        {
            return SocialTexts.Join(m_Id, m_Title, m_AchievedDescription, m_UnachievedDescription, m_Points, m_Hidden);
        }

        /// <summary>The achievement's id.</summary>
        public string id { get { return m_Id; } set { m_Id = value; } }
        /// <summary>The achievement's title.</summary>
        public string title { get { return m_Title; } }
        /// <summary>The text shown once the achievement is achieved.</summary>
        public string achievedDescription { get { return m_AchievedDescription; } }
        /// <summary>The text shown while the achievement is not achieved.</summary>
        public string unachievedDescription { get { return m_UnachievedDescription; } }
        /// <summary>True when the achievement stays hidden until achieved.</summary>
        public bool hidden { get { return m_Hidden; } }
        /// <summary>The points the achievement gives at most.</summary>
        public int points { get { return m_Points; } }
    }
}
