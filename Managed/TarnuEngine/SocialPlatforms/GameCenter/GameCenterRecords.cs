// The plain records the native Game Center layer fills field by field (the engine checks their
// field offsets before it writes one), and their conversions into the social data classes.
using System;
using System.Runtime.InteropServices;

namespace TarnuEngine.SocialPlatforms.GameCenter
{
    /// <summary>A user profile as the platform layer writes it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GcUserProfileData
    {
        /// <summary>The player's alias.</summary>
        public string userName;
        /// <summary>The player id.</summary>
        public string userID;
        /// <summary>1 when the player is a friend of the local player.</summary>
        public int isFriend;
        /// <summary>The player's image, or null.</summary>
        public Texture2D image;

        /// <summary>The record as a profile (state 3).</summary>
        public PlayerProfile ToPlayerProfile()
        {
            return new PlayerProfile(userName, userID, isFriend == 1, 3, image);
        }

        /// <summary>Stores the record as a profile at the index; an index outside the array is logged and stores nothing.</summary>
        public void StoreInArray(ref PlayerProfile[] array, int index)
        {
            if (index < 0 || index >= array.Length)
            {
                Debug.LogMessage("Failed to store the user in the user list: the index is out of range.");
                return;
            }
            array[index] = ToPlayerProfile();
        }
    }

    /// <summary>An achievement description as the platform layer writes it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GcAchievementDescriptionData
    {
        /// <summary>The achievement's id.</summary>
        public string identifier;
        /// <summary>The achievement's title.</summary>
        public string title;
        /// <summary>The achievement's image: null when written, set later.</summary>
        public Texture2D image;
        /// <summary>The text shown once the achievement is achieved.</summary>
        public string achievedDescription;
        /// <summary>The text shown while the achievement is not achieved.</summary>
        public string unachievedDescription;
        /// <summary>Not 0 when the achievement stays hidden until achieved.</summary>
        public int hidden;
        /// <summary>The points the achievement gives at most.</summary>
        public int points;

        /// <summary>The record as an achievement description.</summary>
        public AchievementDescriptionRecord ToDescriptionRecord()
        {
            return new AchievementDescriptionRecord(identifier, title, image, achievedDescription, unachievedDescription, hidden != 0, points);
        }
    }

    /// <summary>The local player's progress on an achievement as the platform layer writes it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GcAchievementData
    {
        /// <summary>The achievement's id.</summary>
        public string identifier;
        /// <summary>How far the achievement is completed, in percent.</summary>
        public double percentCompleted;
        /// <summary>Not 0 when the achievement is completed.</summary>
        public int completed;
        /// <summary>Not 0 when the achievement is hidden.</summary>
        public int hidden;
        /// <summary>When the progress was last reported, in seconds since 1970.</summary>
        public int lastReportedDate;

        /// <summary>The record as an achievement record.</summary>
        public AchievementRecord ToAchievementRecord()
        {
            return new AchievementRecord(identifier, percentCompleted, completed != 0, hidden != 0, Epoch.AddSeconds(lastReportedDate));
        }

        internal static readonly DateTime Epoch = new DateTime(1970, 1, 1, 0, 0, 0, 0);
    }

    /// <summary>A leaderboard score as the platform layer writes it.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct GcScoreData
    {
        /// <summary>The leaderboard's id.</summary>
        public string category;
        /// <summary>The low 32 bits of the score, taken as unsigned.</summary>
        public int valueLow;
        /// <summary>The high 32 bits of the score.</summary>
        public int valueHigh;
        /// <summary>When the score was reported, in seconds since 1970.</summary>
        public int date;
        /// <summary>The score as the platform formats it for display.</summary>
        public string formattedValue;
        /// <summary>The id of the player who made the score.</summary>
        public string playerID;
        /// <summary>The score's rank on the leaderboard, from 1.</summary>
        public int rank;

        /// <summary>The record as a score record (the value from both halves).</summary>
        public ScoreRecord ToScoreRecord()
        {
            long value = ((long)valueHigh << 32) + (long)(uint)valueLow;
            return new ScoreRecord(category, value, playerID, GcAchievementData.Epoch.AddSeconds(date), formattedValue, rank);
        }
    }
}
