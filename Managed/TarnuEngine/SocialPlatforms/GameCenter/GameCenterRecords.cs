// The plain records the native Game Center layer fills field by field (the engine checks their
// field offsets before it writes one), and their conversions into the social data classes.
using System;
using System.Runtime.InteropServices;

namespace TarnuEngine.SocialPlatforms.GameCenter
{
    [StructLayout(LayoutKind.Sequential)]
    public struct GcUserProfileData
    {
        public string userName;
        public string userID;
        public int isFriend;
        public Texture2D image;

        public PlayerProfile ToPlayerProfile()
        {
            return new PlayerProfile(userName, userID, isFriend == 1, 3, image);
        }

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

    [StructLayout(LayoutKind.Sequential)]
    public struct GcAchievementDescriptionData
    {
        public string identifier;
        public string title;
        public Texture2D image;
        public string achievedDescription;
        public string unachievedDescription;
        public int hidden;
        public int points;

        public AchievementDescriptionRecord ToDescriptionRecord()
        {
            return new AchievementDescriptionRecord(identifier, title, image, achievedDescription, unachievedDescription, hidden != 0, points);
        }
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct GcAchievementData
    {
        public string identifier;
        public double percentCompleted;
        public int completed;
        public int hidden;
        public int lastReportedDate;

        public AchievementRecord ToAchievementRecord()
        {
            return new AchievementRecord(identifier, percentCompleted, completed != 0, hidden != 0, Epoch.AddSeconds(lastReportedDate));
        }

        internal static readonly DateTime Epoch = new DateTime(1970, 1, 1, 0, 0, 0, 0);
    }

    [StructLayout(LayoutKind.Sequential)]
    public struct GcScoreData
    {
        public string category;
        public int valueLow;
        public int valueHigh;
        public int date;
        public string formattedValue;
        public string playerID;
        public int rank;

        public ScoreRecord ToScoreRecord()
        {
            long value = ((long)valueHigh << 32) + (long)(uint)valueLow;
            return new ScoreRecord(category, value, playerID, GcAchievementData.Epoch.AddSeconds(date), formattedValue, rank);
        }
    }
}
