// The sign-in screen's saved settings: the account's two texts and three numbers. LoginPrefs loads,
// saves and clears them.
namespace GameScripts.GameData
{
    public class LoginSettings
    {
        public string accountName = string.Empty;
        public string password = string.Empty;
        public int zoneId;
        public int channel;
        public int autoFlag;
    }
}
