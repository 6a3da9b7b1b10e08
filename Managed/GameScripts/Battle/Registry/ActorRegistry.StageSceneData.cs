// The stage's scene data: a text asset holding one parameter map with the stage's win condition,
// limits and layout mode, its areas (each with its wave list) and its dialogues. Loaded when the
// stage starts and when the server orders a scene load; the areas and waves are kept as maps and
// lists for the area logic.
using System;
using System.Globalization;
using System.Text;
using GameScripts.Assets;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The scene data assets live beside the shared scenes' ones and share their keys.
        public const string SceneDataPrefix = GuideSceneController.SceneDataPrefix;
        public const string GuideGateKey = "gateid";
        public const string StageIdKey = "stageid";
        public const string WinConditionKey = "wincondition";
        public const string TimeLimitKey = "timelimit";
        public const string KillTargetKey = "killtarget";
        public const string LossLimitKey = "losslimit";
        public const string LayoutModeKey = "layoutmode";
        public const string AreaListKey = GuideSceneController.AreasKey;
        public const string DialogueListKey = "dialogues";
        public const string WaveListKey = "waves";
        // Appended to the stage id: the first actor id the registry hands out on the stage.
        public const string ActorIdDigits = "0001";
        public const string BadSceneDataNameText = "Scene data names are plain asset names: ";
        public const string BadSceneDataValueText = "Scene data {0}: the entry {1} is no number: {2}";

        // A name with a path separator or a parent step is refused before any load.
        public static bool IsPlainAssetName(string name)
        {
            return !string.IsNullOrEmpty(name) && name.IndexOf('/') < 0 && name.IndexOf('\\') < 0 && !name.Contains("..");
        }

        public virtual void LoadStageData(string name)
        {
            if (name == null)
                return;
            if (!IsPlainAssetName(name))
            {
                Debug.LogWarningMessage(BadSceneDataNameText + name);
                return;
            }
            var asset = Singleton<AssetSource>.instance.Load(SceneDataPrefix + name) as TextAsset;
            string text = asset != null ? asset.text : null;
            if (text == null)
                return;
            ParamMap data = ParamText.ParseMap(Encoding.UTF8.GetString(Encoding.UTF8.GetBytes(text)));
            if (data == null)
                return;
            ApplyStageData(name, data);
        }

        void ApplyStageData(string name, ParamMap data)
        {
            var reader = new SceneDataReader(name, data);
            reader.Int(GuideGateKey, ref guideGateId);
            reader.Int(StageIdKey, ref sceneId);
            if (sceneMapName == sceneDataName)
            {
                reader.Int(StageIdKey, ref stageId);
                reader.Int(WinConditionKey, ref winCondition);
                float limitMs = 0f;
                if (reader.Float(TimeLimitKey, ref limitMs))
                    timeLimit = limitMs / 1000f;
                reader.Int(KillTargetKey, ref killTarget);
                reader.OptionalInt(LossLimitKey, ref lossLimit);
                reader.OptionalInt(LayoutModeKey, ref areaLayoutMode);
            }
            if (areaList != null)
                areaList.Values.Clear();
            areaList = ListOf(data.GetValue(AreaListKey));
            NormaliseAreaList(areaList);
            if (data.ContainsKey(DialogueListKey))
            {
                if (dialogueParams != null)
                    dialogueParams.Values.Clear();
                dialogueParams = ListOf(data.GetValue(DialogueListKey));
                NormaliseMapList(dialogueParams);
            }
            areaCount = areaList != null ? areaList.Count : 0;
            PreloadAreas(areaList);
        }

        // Each element that is a map (or a map's text) becomes the map, its wave list a list of maps.
        public void NormaliseAreaList(ParamList list)
        {
            if (list == null)
                return;
            for (int i = 0; i < list.Count; i++)
            {
                ParamMap area = MapOf(list.GetAt(i));
                if (area == null)
                    continue;
                ParamList waves = ListOf(area.GetValue(WaveListKey));
                NormaliseMapList(waves);
                area.SetValue(WaveListKey, waves);
                list.SetAt(i, area);
            }
        }

        // Every element becomes its map, or null when it is none.
        public void NormaliseMapList(ParamList list)
        {
            if (list == null)
                return;
            for (int i = 0; i < list.Count; i++)
                list.SetAt(i, MapOf(list.GetAt(i)));
        }

        public virtual void ResetStage()
        {
            if (!string.IsNullOrEmpty(sceneDataName))
                LoadStageData(sceneDataName);
            areaIndex = 1;
            nextActorId = long.Parse(sceneId.ToString(CultureInfo.InvariantCulture) + ActorIdDigits, CultureInfo.InvariantCulture);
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

        // An integer entry of a scene data map; false (and the value kept) when absent or no number.
        public static bool TryMapInt(ParamMap map, string key, out int value)
        {
            value = 0;
            object stored = map != null ? map.GetValue(key) : null;
            return stored != null && int.TryParse(stored.ToString(), NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }

        public static bool TryMapFloat(ParamMap map, string key, out float value)
        {
            value = 0f;
            object stored = map != null ? map.GetValue(key) : null;
            return stored != null && float.TryParse(stored.ToString(), NumberStyles.Float, CultureInfo.InvariantCulture, out value);
        }

        // Reads a document's entries into fields: a mandatory entry that is absent or no number is
        // logged as the asset's data error and leaves the field; an optional absent one is skipped.
        struct SceneDataReader
        {
            readonly string name;
            readonly ParamMap map;

            public SceneDataReader(string name, ParamMap map)
            {
                this.name = name;
                this.map = map;
            }

            public void Int(string key, ref int field)
            {
                int value;
                if (TryMapInt(map, key, out value))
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
                if (!TryMapFloat(map, key, out value))
                {
                    Bad(key);
                    return false;
                }
                field = value;
                return true;
            }

            void Bad(string key)
            {
                Debug.LogWarningMessage(string.Format(CultureInfo.InvariantCulture, BadSceneDataValueText, name, key, map.GetValue(key)));
            }
        }
    }
}
