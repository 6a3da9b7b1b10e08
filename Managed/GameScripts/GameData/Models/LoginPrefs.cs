// The sign-in settings in the player preferences. The password is never stored: its key is cleared
// on every save, so a remembered account comes back with its name and numbers only.
using TarnuEngine;

namespace GameScripts.GameData
{
    public static class LoginPrefs
    {
        public const string AccountKey = "LoginAccount";
        public const string PasswordKey = "LoginPassword";
        public const string ZoneKey = "LoginZone";
        public const string ChannelKey = "LoginChannel";
        public const string AutoFlagKey = "LoginAutoFlag";

        static LoginSettings Settings { get { return Singleton<LoginSettings>.instance; } }

        public static void Load()
        {
            LoginSettings settings = Settings;
            settings.accountName = PlayerPrefs.GetString(AccountKey);
            settings.password = string.Empty;
            settings.zoneId = PlayerPrefs.GetInt(ZoneKey);
            settings.channel = PlayerPrefs.GetInt(ChannelKey);
            settings.autoFlag = PlayerPrefs.GetInt(AutoFlagKey);
        }

        // The sign-in form's save: the values into the settings, then stored (the password only in
        // memory, for the sign-in under way).
        public static void Save(string account, string password, int zone, int rememberAccount, int rememberPassword)
        {
            LoginSettings settings = Settings;
            settings.accountName = account ?? string.Empty;
            settings.password = password ?? string.Empty;
            settings.zoneId = zone;
            settings.channel = rememberAccount;
            settings.autoFlag = rememberPassword;
            Save();
        }

        public static void Save()
        {
            LoginSettings settings = Settings;
            PlayerPrefs.StoreString(AccountKey, settings.accountName ?? string.Empty);
            PlayerPrefs.DeleteKey(PasswordKey);
            PlayerPrefs.StoreInt(ZoneKey, settings.zoneId);
            PlayerPrefs.StoreInt(ChannelKey, settings.channel);
            PlayerPrefs.StoreInt(AutoFlagKey, settings.autoFlag);
            PlayerPrefs.Save();
        }

        // On log-out: the texts and the last two numbers go; the zone stays.
        public static void Clear()
        {
            PlayerPrefs.StoreString(AccountKey, string.Empty);
            PlayerPrefs.DeleteKey(PasswordKey);
            PlayerPrefs.StoreInt(ChannelKey, 0);
            PlayerPrefs.StoreInt(AutoFlagKey, 0);
            PlayerPrefs.Save();
            LoginSettings settings = Settings;
            settings.accountName = string.Empty;
            settings.password = string.Empty;
        }
    }
}
