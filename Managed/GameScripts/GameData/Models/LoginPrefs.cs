// The sign-in settings in the player preferences. The password is never stored: its key is cleared
// on every save, so a remembered account comes back with its name and numbers only.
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
            settings.password = string.Empty;
            settings.zoneId = PlayerPrefs.GetInt(ZoneKey);
            settings.channel = PlayerPrefs.GetInt(ChannelKey);
            settings.autoFlag = PlayerPrefs.GetInt(AutoFlagKey);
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
