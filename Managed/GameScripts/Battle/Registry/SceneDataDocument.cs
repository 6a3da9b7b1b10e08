// A stage's scene data document: a parameter map of the stage's entries, its list of area maps
// (each with its wave list) and its dialogue maps. The keys of every level, the refusal of a name
// that is no plain asset name, and the culture-free reading of its numbers.
using System.Globalization;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public static class SceneDataDocument
    {
        // The scene data assets live beside the shared scenes' ones and share their keys.
        public const string Prefix = GuideSceneController.SceneDataPrefix;

        // The stage's own entries.
        public const string GuideGateKey = "gateid";
        public const string StageIdKey = "stageid";
        public const string WinConditionKey = "wincondition";
        public const string TimeLimitKey = "timelimit";
        public const string KillTargetKey = "killtarget";
        public const string LossLimitKey = "losslimit";
        public const string LayoutModeKey = "layoutmode";
        public const string AreaListKey = GuideSceneController.AreasKey;
        public const string DialogueListKey = "dialogues";

        // An area's entries.
        public const string WaveListKey = "waves";
        public const string MaxAliveKey = "maxalive";
        public const string TotalMonstersKey = "total";
        public const string PlaceAtStartKey = "place";
        public const string SpawnIntervalKey = "interval";
        public const string ClearDialogueKey = "cleardialogue";
        public const string StartDialogueKey = "startdialogue";

        // A wave's entries: its kind, its type text (a goods wave's is its goods id), its pause between
        // spawn steps and its pause after it runs out (ms).
        public const string WaveKindKey = "category";
        public const string WaveTypeTextKey = "typeText";
        public const string StepDelayKey = "stepdelay";
        public const string DoneDelayKey = "donedelay";

        // A dialogue's entries: its id, and per player class "class" + the class number + 1 the
        // dialogue number for that class.
        public const string DialogueIdKey = "id";
        public const string DialogueClassKeyPrefix = "class";

        public const string BadNameText = "Scene data names are plain asset names: ";
        public const string BadValueText = "Scene data {0}: the entry {1} is no number: {2}";

        // A name with a path separator or a parent step is refused before any load.
        public static bool IsPlainAssetName(string name)
        {
            return !string.IsNullOrEmpty(name) && name.IndexOf('/') < 0 && name.IndexOf('\\') < 0 && !name.Contains("..");
        }

        public static string DialogueKeyFor(int classNumber)
        {
            return DialogueClassKeyPrefix + (classNumber + 1).ToString(CultureInfo.InvariantCulture);
        }

        // A stored node, or the node its text holds.
        public static ParamMap MapOf(object value)
        {
            return value as ParamMap ?? (value != null ? ParamText.ParseMap(value.ToString()) : null);
        }

        public static ParamList ListOf(object value)
        {
            return value as ParamList ?? (value != null ? ParamText.ParseList(value.ToString()) : null);
        }

        // An integer entry of a map; false (and 0) when absent or no number.
        public static bool TryInt(ParamMap map, string key, out int value)
        {
            value = 0;
            object stored = map != null ? map.GetValue(key) : null;
            return stored != null && int.TryParse(stored.ToString(), NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }

        public static bool TryFloat(ParamMap map, string key, out float value)
        {
            value = 0f;
            object stored = map != null ? map.GetValue(key) : null;
            return stored != null && float.TryParse(stored.ToString(), NumberStyles.Float, CultureInfo.InvariantCulture, out value);
        }

        // Reads a document's entries into fields: a mandatory entry that is absent or no number is
        // logged as the asset's data error and leaves the field; an optional absent one is skipped.
        public struct Reader
        {
            readonly string name;
            readonly ParamMap map;

            public Reader(string name, ParamMap map)
            {
                this.name = name;
                this.map = map;
            }

            public void Int(string key, ref int field)
            {
                int value;
                if (TryInt(map, key, out value))
                    field = value;
                else
                    Bad(key);
            }

            public void OptionalInt(string key, ref int field)
            {
                if (map.ContainsKey(key))
                    Int(key, ref field);
            }

            public bool Float(string key, ref float field)
            {
                float value;
                if (!TryFloat(map, key, out value))
                {
                    Bad(key);
                    return false;
                }
                field = value;
                return true;
            }

            void Bad(string key)
            {
                Debug.LogWarningMessage(string.Format(CultureInfo.InvariantCulture, BadValueText, name, key, map.GetValue(key)));
            }
        }
    }
}
