namespace TarnuEngine.SocialPlatforms
{
    /// <summary>A player's profile: name, id, friendship, state and image.</summary>
    public class PlayerProfile : IUserProfile
    {
        /// <summary>The player's name.</summary>
        protected string m_UserName;
        /// <summary>The player id.</summary>
        protected string m_ID;
        /// <summary>The player's image.</summary>
        protected Texture2D m_Image;
        /// <summary>True when the player is a friend of the local player.</summary>
        protected bool m_IsFriend;
        /// <summary>The player's state.</summary>
        protected int m_State;

        /// <summary>The default profile: the default name and id, not a friend, state 3, a new 32x32 image.</summary>
        public PlayerProfile()
        {
            m_UserName = SocialTexts.DefaultUserName;
            m_ID = SocialTexts.DefaultPlayerID;
            m_IsFriend = false;
            m_State = 3;
            m_Image = new Texture2D(32, 32);
        }

        /// <summary>A profile with all its fields.</summary>
        public PlayerProfile(string userName, string id, bool isFriend, int state, Texture2D image)
        {
            m_UserName = userName;
            m_ID = id;
            m_IsFriend = isFriend;
            m_State = state;
            m_Image = image;
        }

        /// <summary>Sets the player's name.</summary>
        public void SetUserName(string userName) { m_UserName = userName; }
        /// <summary>Sets the player id.</summary>
        public void SetUserID(string id) { m_ID = id; }
        /// <summary>Sets the player's image.</summary>
        public void SetImage(Texture2D image) { m_Image = image; }

        /// <summary>The id, name, friend flag and state in text.</summary>
        public override string ToString()
        {
            return SocialTexts.Join(m_ID, m_UserName, m_IsFriend, m_State);
        }

        /// <summary>The player's name.</summary>
        public string userName { get { return m_UserName; } }
        /// <summary>The player id.</summary>
        public string id { get { return m_ID; } }
        /// <summary>True when the player is a friend of the local player.</summary>
        public bool isFriend { get { return m_IsFriend; } }
        /// <summary>The player's state; 3 for every profile this engine makes.</summary>
        public int state { get { return m_State; } }
        /// <summary>The player's image.</summary>
        public Texture2D image { get { return m_Image; } }
    }

    /// <summary>The profile of the player signed in on this device, with its friends.</summary>
    public class LocalPlayerProfile : PlayerProfile, ILocalPlayer
    {
        IUserProfile[] m_Friends;
        bool m_Authenticated;
        bool m_Underage;

        /// <summary>The default profile, with no friends, not signed in, not underage.</summary>
        public LocalPlayerProfile()
        {
            m_Friends = new PlayerProfile[0];
            m_Authenticated = false;
            m_Underage = false;
        }

        /// <summary>Sets the friends.</summary>
        public void SetFriends(IUserProfile[] friends) { m_Friends = friends; }
        /// <summary>Sets whether the player is signed in.</summary>
        public void SetAuthenticated(bool value) { m_Authenticated = value; }
        /// <summary>Sets whether the player is underage.</summary>
        public void SetUnderage(bool value) { m_Underage = value; }

        /// <summary>True once the player is signed in.</summary>
        public bool authenticated { get { return m_Authenticated; } }
        /// <summary>True when the platform reports the player as underage.</summary>
        public bool underage { get { return m_Underage; } }
        /// <summary>The player's friends, as the last friends load brought them.</summary>
        public IUserProfile[] friends { get { return m_Friends; } }
    }
}
