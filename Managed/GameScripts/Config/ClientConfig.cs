// The client's tuning settings, read from its settings text at start-up, and a table of nine
// factors used all over the game. Settings 22 and 23 are comma-separated lists their users split.
using System.Globalization;

namespace GameScripts.Config
{
    public class ClientConfig
    {
        public const int FactorCount = 9;
        public const string FactorKeyPattern = "factor{0}";
        public const string DefaultText = "";

        public int setting01;
        public int setting02;
        public int setting03;
        public int setting04;
        public int setting05;
        public int setting06;
        public int setting07 = 3;
        public int setting08 = 3;
        public int setting09 = 270;
        public int setting10 = 180;
        public int setting11 = 850;
        public int setting12 = 600;
        public int setting13 = 850;
        public int setting14 = 600;
        public int setting15 = 850;
        public int setting16 = 600;
        public int setting17;
        public int setting18;
        public int setting19;
        public int setting20;
        public int setting21;
        public string setting22;
        public string setting23;
        public int setting24 = 20;
        public int setting25;
        public int setting26;
        public string setting27;
        public int setting28;
        public readonly float[] factors = new float[FactorCount];
        // The most timed-activity attempts a player holds; buying stops there.
        public int activityAttemptsMax = 10;
        // The loaded settings text, for queries by key; null before loading.
        public KeyValueConfig config;

        static ClientConfig Self { get { return Singleton<ClientConfig>.instance; } }

        // The settings text at the engine resource path; a missing one gives every file default.
        public void Load(string path) { Load(new KeyValueConfig(path, true)); }

        // Every setting from the text; a key that is absent gives its default (not its initial value).
        public void Load(KeyValueConfig source)
        {
            config = source;
            setting01 = config.GetInt("setting01", int.MaxValue);
            setting02 = config.GetInt("setting02", 5);
            setting03 = config.GetInt("setting03", 1000);
            setting04 = config.GetInt("setting04", 1001);
            setting05 = config.GetInt("setting05", 10);
            setting06 = config.GetInt("setting06", 10);
            setting07 = config.GetInt("setting07", 10);
            setting08 = config.GetInt("setting08", 3);
            setting09 = config.GetInt("setting09", 270);
            setting10 = config.GetInt("setting10", 180);
            setting11 = config.GetInt("setting11", 850);
            setting12 = config.GetInt("setting12", 600);
            setting13 = config.GetInt("setting13", 850);
            setting14 = config.GetInt("setting14", 600);
            setting15 = config.GetInt("setting15", 850);
            setting16 = config.GetInt("setting16", 600);
            setting17 = config.GetInt("setting17", 3);
            setting18 = config.GetInt("setting18", 1);
            setting19 = config.GetInt("setting19", 40);
            setting20 = config.GetInt("setting20", 15);
            setting21 = config.GetInt("setting21", 30);
            setting22 = config.GetString("setting22", DefaultText);
            setting23 = config.GetString("setting23", DefaultText);
            setting24 = config.GetInt("setting24", 20);
            setting25 = config.GetInt("setting25", setting24);
            setting26 = config.GetInt("setting26", setting25);
            setting27 = config.GetString("setting27", DefaultText);
            setting28 = config.GetInt("setting28", 1);
            for (int i = 0; i < FactorCount; ++i)
                factors[i] = config.GetFloat(string.Format(CultureInfo.InvariantCulture, FactorKeyPattern, i), 0f);
        }

        public static int Setting01 { get { return Self.setting01; } }
        public static int Setting02 { get { return Self.setting02; } }
        public static int Setting03 { get { return Self.setting03; } }
        public static int Setting04 { get { return Self.setting04; } }
        public static int Setting05 { get { return Self.setting05; } }
        public static int Setting06 { get { return Self.setting06; } }
        public static int Setting07 { get { return Self.setting07; } }
        public static int Setting08 { get { return Self.setting08; } }
        public static int Setting09 { get { return Self.setting09; } }
        public static int Setting10 { get { return Self.setting10; } }
        public static int Setting11 { get { return Self.setting11; } }
        public static int Setting12 { get { return Self.setting12; } }
        public static int Setting13 { get { return Self.setting13; } }
        public static int Setting14 { get { return Self.setting14; } }
        public static int Setting15 { get { return Self.setting15; } }
        public static int Setting16 { get { return Self.setting16; } }
        public static int Setting17 { get { return Self.setting17; } }
        public static int Setting18 { get { return Self.setting18; } }
        public static int Setting19 { get { return Self.setting19; } }
        public static int Setting20 { get { return Self.setting20; } }
        public static int Setting21 { get { return Self.setting21; } }
        public static string Setting22 { get { return Self.setting22; } }
        public static string Setting23 { get { return Self.setting23; } }
        public static int Setting24 { get { return Self.setting24; } }
        public static int Setting25 { get { return Self.setting25; } }
        public static int Setting26 { get { return Self.setting26; } }
        public static string Setting27 { get { return Self.setting27; } set { Self.setting27 = value; } }
        public static int Setting28 { get { return Self.setting28; } set { Self.setting28 = value; } }

        // 0 outside the table.
        public static float GetFactor(int index)
        {
            return index >= 0 && index < FactorCount ? Self.factors[index] : 0f;
        }

        // Queries by key of the loaded text: 0 (or the fallback) or null before loading.
        public static int GetInt(string key) { return GetInt(key, 0); }
        public static int GetInt(string key, int fallback) { return Self.config != null ? Self.config.GetInt(key, fallback) : fallback; }
        public static string GetString(string key, string fallback) { return Self.config != null ? Self.config.GetString(key, fallback) : fallback; }
        public static float GetFloat(string key) { return Self.config != null ? Self.config.GetFloat(key, 0f) : 0f; }
        public static int[] GetIntArray(string key) { return Self.config != null ? Self.config.GetIntArray(key) : null; }
        public static float[] GetFloatArray(string key) { return Self.config != null ? Self.config.GetFloatArray(key) : null; }
    }
}
