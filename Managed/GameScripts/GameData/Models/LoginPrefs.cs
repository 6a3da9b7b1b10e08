// The sign-in settings in the player preferences. The password is stored only while its remember
// flag is on (the form's remember-password tick); otherwise its key is cleared, so that an account
// remembered without it comes back with its name and numbers only.
using TarnuEngine;
using UIKit;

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
            settings.password = PlayerPrefs.GetString(PasswordKey);
            settings.zoneId = PlayerPrefs.GetInt(ZoneKey);
            settings.channel = PlayerPrefs.GetInt(ChannelKey);
            settings.autoFlag = PlayerPrefs.GetInt(AutoFlagKey);
        }

        // The sign-in form's save: the values into the settings, then stored.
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
            if (settings.autoFlag == 1 && !string.IsNullOrEmpty(settings.password))
                PlayerPrefs.StoreString(PasswordKey, settings.password);
            else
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
