namespace TarnuEngine.SocialPlatforms
{
    public class PlayerProfile : IUserProfile
    {
        protected string m_UserName;
        protected string m_ID;
        protected Texture2D m_Image;
        protected bool m_IsFriend;
        protected int m_State;

        public PlayerProfile()
        {
            m_UserName = SocialTexts.DefaultUserName;
            m_ID = SocialTexts.DefaultPlayerID;
            m_IsFriend = false;
            m_State = 3;
            m_Image = new Texture2D(32, 32);
        }

        public PlayerProfile(string userName, string id, bool isFriend, int state, Texture2D image)
        {
            m_UserName = userName;
            m_ID = id;
            m_IsFriend = isFriend;
            m_State = state;
            m_Image = image;
        }

        public void SetUserName(string userName) { m_UserName = userName; }
        public void SetUserID(string id) { m_ID = id; }
        public void SetImage(Texture2D image) { m_Image = image; }

        public override string ToString()
        {
            return SocialTexts.Join(m_ID, m_UserName, m_IsFriend, m_State);
        }

        public string userName { get { return m_UserName; } }
        public string id { get { return m_ID; } }
        public bool isFriend { get { return m_IsFriend; } }
        public int state { get { return m_State; } }
        public Texture2D image { get { return m_Image; } }
    }

    public class LocalPlayerProfile : PlayerProfile, ILocalPlayer
    {
        IUserProfile[] m_Friends;
        bool m_Authenticated;
        bool m_Underage;

        public LocalPlayerProfile()
        {
            m_Friends = new PlayerProfile[0];
            m_Authenticated = false;
            m_Underage = false;
        }

        public void SetFriends(IUserProfile[] friends) { m_Friends = friends; }
        public void SetAuthenticated(bool value) { m_Authenticated = value; }
        public void SetUnderage(bool value) { m_Underage = value; }

        public bool authenticated { get { return m_Authenticated; } }
        public bool underage { get { return m_Underage; } }
        public IUserProfile[] friends { get { return m_Friends; } }
    }
}
