// The stage's scene data: a text asset holding one parameter map with the stage's win condition,
// limits and layout mode, its areas (each with its wave list) and its dialogues. Loaded when the
// stage starts and when the server orders a scene load; the areas and waves are kept as maps and
// lists for the area logic.
using System.Globalization;
using System.Text;
using GameScripts.Config;
using GameScripts.Net;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Appended to the stage id: the first actor id the registry hands out on the stage.
        public const string ActorIdDigits = "0001";

        public virtual void LoadStageData(string name)
        {
            if (name == null)
                return;
            if (!SceneDataDocument.IsPlainAssetName(name))
            {
                PeerLog.Warning(SceneDataDocument.BadNameText, SceneDataDocument.BadNameText + name);
                return;
            }
            var asset = Singleton<AssetSource>.instance.Load(SceneDataDocument.Prefix + name) as TextAsset;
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
            var reader = new SceneDataDocument.Reader(name, data);
            reader.Int(SceneDataDocument.GuideGateKey, ref state.guideGateId);
            reader.Int(SceneDataDocument.StageIdKey, ref state.sceneId);
            if (scene.sceneMapName == scene.sceneDataName)
            {
                reader.Int(SceneDataDocument.StageIdKey, ref state.stageId);
                reader.Int(SceneDataDocument.WinConditionKey, ref state.winCondition);
                float limitMs = 0f;
                if (reader.Float(SceneDataDocument.TimeLimitKey, ref limitMs))
                    state.timeLimit = limitMs / 1000f;
                reader.Int(SceneDataDocument.KillTargetKey, ref state.killTarget);
                reader.OptionalInt(SceneDataDocument.LossLimitKey, ref state.lossLimit);
                reader.OptionalInt(SceneDataDocument.LayoutModeKey, ref state.areaLayoutMode);
            }
            if (scene.areaList != null)
                scene.areaList.Values.Clear();
            scene.areaList = SceneDataDocument.ListOf(data.GetValue(SceneDataDocument.AreaListKey));
            NormaliseAreaList(scene.areaList);
            if (data.ContainsKey(SceneDataDocument.DialogueListKey))
            {
                if (scene.dialogueParams != null)
                    scene.dialogueParams.Values.Clear();
                scene.dialogueParams = SceneDataDocument.ListOf(data.GetValue(SceneDataDocument.DialogueListKey));
                NormaliseMapList(scene.dialogueParams);
            }
            state.areaCount = scene.areaList != null ? scene.areaList.Count : 0;
            PreloadAreas(scene.areaList);
        }

        // Each element that is a map (or a map's text) becomes the map, its wave list a list of maps.
        public void NormaliseAreaList(ParamList list)
        {
            if (list == null)
                return;
            for (int i = 0; i < list.Count; i++)
            {
                ParamMap area = SceneDataDocument.MapOf(list.GetAt(i));
                if (area == null)
                    continue;
                ParamList waves = SceneDataDocument.ListOf(area.GetValue(SceneDataDocument.WaveListKey));
                NormaliseMapList(waves);
                area.SetValue(SceneDataDocument.WaveListKey, waves);
                list.SetAt(i, area);
            }
        }

        // Every element becomes its map, or null when it is none.
        public void NormaliseMapList(ParamList list)
        {
            if (list == null)
                return;
            for (int i = 0; i < list.Count; i++)
                list.SetAt(i, SceneDataDocument.MapOf(list.GetAt(i)));
        }

        public virtual void ResetStage()
        {
            if (!string.IsNullOrEmpty(scene.sceneDataName))
                LoadStageData(scene.sceneDataName);
            state.areaIndex = 1;
            state.nextActorId = long.Parse(state.sceneId.ToString(CultureInfo.InvariantCulture) + ActorIdDigits, CultureInfo.InvariantCulture);
        }
    }
}
