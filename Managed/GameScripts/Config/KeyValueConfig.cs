// A settings text of one key and one value per line ("speed = 5", "speed=5" or "speed 5"), parsed
// into a table of strings and queried with typed defaults. Lines beginning with "#" are comments.
using System;
using System.Collections.Generic;
using System.Globalization;
using TarnuEngine;

namespace GameScripts.Config
{
    public class KeyValueConfig
    {
        public const string CommentMarker = "#";
        const char ByteOrderMark = '\uFEFF';
        static readonly char[] LineSeparators = { '\r', '\n' };
        static readonly char[] PieceSeparators = { ' ', '=' };

        // The loaded text (without its byte-order mark once parsed), or null when nothing was loaded.
        public string text;
        public readonly Dictionary<string, string> table = new Dictionary<string, string>();

        public KeyValueConfig() {}

        // The text asset of that name, parsed: from the engine resources, or through the game's
        // asset source (Singleton<AssetSource>) without fromEngineResources. A missing asset, or
        // one that is not a text asset, leaves no text and an empty table. The asset is unloaded
        // once its text is read.
        public KeyValueConfig(string path, bool fromEngineResources)
        {
            TarnuEngine.Object loaded = fromEngineResources ? Resources.LoadByPath(path) : Singleton<AssetSource>.instance.Load(path);
            TextAsset asset = loaded as TextAsset;
            if (asset == null)
                return;
            text = asset.text;
            Resources.UnloadAsset(asset);
            Parse();
        }

        // False when no text was loaded. Of two lines with the same key the later one wins.
        public bool Parse()
        {
            if (text == null)
                return false;
            table.Clear();
            if (text.Length > 0 && text[0] == ByteOrderMark)
                text = text.Substring(1);
            foreach (string line in text.Split(LineSeparators, StringSplitOptions.RemoveEmptyEntries))
            {
                if (line.StartsWith(CommentMarker, StringComparison.Ordinal))
                    continue;
                string[] pieces = line.Split(PieceSeparators, StringSplitOptions.RemoveEmptyEntries);
                if (pieces.Length == 2)
                    table[pieces[0]] = pieces[1];
            }
            return true;
        }

        public string GetString(string key, string defaultValue)
        {
            string value;
            return table.TryGetValue(key, out value) ? value : defaultValue;
        }

        // A value that is not a decimal 32-bit integer gives the default and a warning.
        public int GetInt(string key, int defaultValue)
        {
            string value;
            if (!table.TryGetValue(key, out value))
                return defaultValue;
            int result;
            return ParseInt(key, value, out result) ? result : defaultValue;
        }

        // A value that is not a decimal number gives the default and a warning.
        public float GetFloat(string key, float defaultValue)
        {
            string value;
            if (!table.TryGetValue(key, out value))
                return defaultValue;
            float result;
            return ParseFloat(key, value, out result) ? result : defaultValue;
        }

        // The comma-separated integers of the value, empty pieces skipped; null when the key is
        // absent or a piece is not an integer (with a warning).
        public int[] GetIntArray(string key)
        {
            return GetArray<int>(key, ParseInt);
        }

        // The comma-separated numbers of the value, as GetIntArray.
        public float[] GetFloatArray(string key)
        {
            return GetArray<float>(key, ParseFloat);
        }

        delegate bool PieceParser<T>(string key, string piece, out T result);

        T[] GetArray<T>(string key, PieceParser<T> parse)
        {
            string value;
            if (!table.TryGetValue(key, out value))
                return null;
            string[] pieces = value.Split(new[] { ',' }, StringSplitOptions.RemoveEmptyEntries);
            T[] result = new T[pieces.Length];
            for (int i = 0; i < pieces.Length; ++i)
            {
                if (!parse(key, pieces[i], out result[i]))
                    return null;
            }
            return result;
        }

        static bool ParseInt(string key, string piece, out int result)
        {
            if (int.TryParse(piece, NumberStyles.Integer, CultureInfo.InvariantCulture, out result))
                return true;
            WarnNotANumber(key, piece);
            return false;
        }

        static bool ParseFloat(string key, string piece, out float result)
        {
            if (float.TryParse(piece, NumberStyles.Float, CultureInfo.InvariantCulture, out result))
                return true;
            WarnNotANumber(key, piece);
            return false;
        }

        static void WarnNotANumber(string key, string piece)
        {
            Debug.LogWarningMessage("Setting " + key + ": \"" + piece + "\" is not a number");
        }
    }
}
