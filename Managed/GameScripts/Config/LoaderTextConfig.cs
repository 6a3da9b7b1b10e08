// The status texts of the loading screen, shown before the game's own text tables are available.

namespace GameScripts.Config
{
    public class LoaderTextConfig
    {
        public const string DefaultText = "Loading...";

        public string loaderText01;
        public string loaderText02;
        public string loaderText03;
        public string loaderText04;
        public string loaderText05;
        public string loaderText06;
        public string loaderText07;
        public string loaderText08;
        public string loaderText09;
        public string loaderText10;
        public string loaderText11;
        public string loaderText12;
        public string loaderText13;
        public string loaderText14;
        public string loaderText15;
        public string loaderText16;
        public string loaderText17;
        public string loaderText18;

        static LoaderTextConfig Self { get { return Singleton<LoaderTextConfig>.instance; } }

        // The settings text at the engine resource path; a missing one gives every file default.
        public void Load(string path) { Load(new KeyValueConfig(path, true)); }

        public void Load(KeyValueConfig config)
        {
            loaderText01 = config.GetString("loaderText01", DefaultText);
            loaderText02 = config.GetString("loaderText02", DefaultText);
            loaderText03 = config.GetString("loaderText03", DefaultText);
            loaderText04 = config.GetString("loaderText04", DefaultText);
            loaderText05 = config.GetString("loaderText05", DefaultText);
            loaderText06 = config.GetString("loaderText06", DefaultText);
            loaderText07 = config.GetString("loaderText07", DefaultText);
            loaderText08 = config.GetString("loaderText08", DefaultText);
            loaderText09 = config.GetString("loaderText09", DefaultText);
            loaderText10 = config.GetString("loaderText10", DefaultText);
            loaderText11 = config.GetString("loaderText11", DefaultText);
            loaderText12 = config.GetString("loaderText12", DefaultText);
            loaderText13 = config.GetString("loaderText13", DefaultText);
            loaderText14 = config.GetString("loaderText14", DefaultText);
            loaderText15 = config.GetString("loaderText15", DefaultText);
            loaderText16 = config.GetString("loaderText16", DefaultText);
            loaderText17 = config.GetString("loaderText17", DefaultText);
            loaderText18 = config.GetString("loaderText18", DefaultText);
        }

        public static string LoaderText01 { get { return Self.loaderText01; } }
        public static string LoaderText02 { get { return Self.loaderText02; } }
        public static string LoaderText03 { get { return Self.loaderText03; } }
        public static string LoaderText04 { get { return Self.loaderText04; } }
        public static string LoaderText05 { get { return Self.loaderText05; } }
        public static string LoaderText06 { get { return Self.loaderText06; } }
        public static string LoaderText07 { get { return Self.loaderText07; } }
        public static string LoaderText08 { get { return Self.loaderText08; } }
        public static string LoaderText09 { get { return Self.loaderText09; } }
        public static string LoaderText10 { get { return Self.loaderText10; } }
        public static string LoaderText11 { get { return Self.loaderText11; } }
        public static string LoaderText12 { get { return Self.loaderText12; } }
        public static string LoaderText13 { get { return Self.loaderText13; } }
        public static string LoaderText14 { get { return Self.loaderText14; } }
        public static string LoaderText15 { get { return Self.loaderText15; } }
        public static string LoaderText16 { get { return Self.loaderText16; } }
        public static string LoaderText17 { get { return Self.loaderText17; } }
        public static string LoaderText18 { get { return Self.loaderText18; } }
    }
}
