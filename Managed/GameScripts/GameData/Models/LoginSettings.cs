// The sign-in screen's saved settings: the account's two texts and three numbers. LoginPrefs loads,
// saves and clears them.
namespace GameScripts.GameData
{
    public class LoginSettings
    {
        public string accountName = string.Empty;
        public string password = string.Empty;
        public int zoneId;
        // The sign-in form's ticks (1 = on): remember the account, remember the password (only the
        // tick: the password itself is never stored).
        public int channel;
        public int autoFlag;
    }
}
