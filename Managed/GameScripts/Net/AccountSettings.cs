// The sign-in account data of the player, and the loader of the four settings texts. The account
// key is a credential: it is held in memory only, and neither logged nor written by this class.

using GameScripts.Config;

namespace GameScripts.Net
{
    public class AccountSettings
    {
        // The engine resource paths of the settings texts, in loading order.
        public const string ResourceModePath = "config/resourcemode";
        public const string ClientConfigPath = "config/clientconfig";
        public const string ServerAddressPath = "config/serveraddress";
        public const string LoaderTextPath = "config/loadertext";

        public string accountName;
        public string accountKey;
        public int choice;
        public long accountValue;
        public int option1 = 1;
        public int option2 = 1;

        static AccountSettings Self { get { return Singleton<AccountSettings>.instance; } }

        public static string AccountName { get { return Self.accountName; } set { Self.accountName = value; } }
        public static string AccountKey { get { return Self.accountKey; } set { Self.accountKey = value; } }
        public static int Choice { get { return Self.choice; } set { Self.choice = value; } }
        public static long AccountValue { get { return Self.accountValue; } set { Self.accountValue = value; } }
        public static int Option1 { get { return Self.option1; } set { Self.option1 = value; } }
        public static int Option2 { get { return Self.option2; } set { Self.option2 = value; } }

        // Once at start-up: each settings class reads its text; a missing text gives its defaults.
        public static void LoadConfigs()
        {
            Singleton<ResourceModeConfig>.instance.Load(ResourceModePath);
            Singleton<ClientConfig>.instance.Load(ClientConfigPath);
            Singleton<ServerAddressConfig>.instance.Load(ServerAddressPath);
            Singleton<LoaderTextConfig>.instance.Load(LoaderTextPath);
        }

        // Keeps the credential out of anything that prints the object.
        public override string ToString() { return "AccountSettings(" + accountName + ")"; }
    }
}
