// The guide scene: a scripted walk-through on the map of a stage before the stage is entered. At
// start it shows the stage's map, starts the music and lets the fader uncover the screen; when the
// fader calls back it collects the stage's guide steps and runs them; a figure walks to its target
// every frame. At the end, or when skipped, the hub enters the target scene. Step chains that come
// back to an earlier step and grids of no rows or columns are refused with a log line.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.SceneKit;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class GuideSceneController : MonoBehaviour
    {
        public const string MapPrefix = "shared/maps/";
        public const string SceneDataPrefix = "shared/scenedata/";
        public const string MapAreaObjectName = "GuideMap";
        public const string MusicObjectName = "SceneMusic";
        public const string MusicClipName = "shared/music/guide";
        public const string FigurePrefabPath = "shared/guide figure";
        public const string FigureClipSet = "guide_figure";
        public const string AreasKey = "areas", RowsKey = "rows", ColumnsKey = "columns";
        public const string MapCell = "map", SceneDataCell = "scenedata";
        public const string TriggerCell = "trigger", ValueCell = "value", ConditionCell = "condition", FirstCell = "first";
        public const string StepCell = "step", NextCell = "next";
        public const int NoStep = -1;
        // The development key that skips the guide.
        public const int SkipKey = 287;
        public const string LoopText = "The guide's step chain returns to step {0}; it ends there";
        public const string EmptyGridText = "The scene data {0} has a grid of no {1}; its map scale is not set";

        public static GuideSceneController current;

        public string sceneDataName;
        public string mapName;
        public MapBounds mapArea;
        public List<ExlRow_kx> guideSteps;
        public GameObject figure;
        public SceneMusic sceneMusic;
        public ScreenFaderBase fader;
        public GameObject figurePrefab;
        public float scaleX;
        public float scaleY;
        public float countdown;
        public Vector3 moveDirection;
        public Vector3 moveTarget;
        public bool moving;
        public float moveSpeed;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start()
        {
            current = this;
            int stageId = Hub.battleInfo.stageId;
            ExlTable stages = BattleTableSet.Instance.Stages;
            ExlRow_kx row = stageId > 0 && stages != null ? stages.GetRow(stageId) : null;
            if (row != null)
            {
                mapName = SharedSceneTables.Text(stages, row, MapCell) ?? mapName;
                sceneDataName = SharedSceneTables.Text(stages, row, SceneDataCell) ?? sceneDataName;
            }
            ShowMap();
            ReadMapScale();
            GameObject music = GameObject.Find(MusicObjectName);
            sceneMusic = music != null ? music.GetComponent<SceneMusic>() : null;
            PlayMusic();
            figurePrefab = SceneAssets.Load<GameObject>(AssetBundleManager.BundleKey(FigurePrefabPath));
            if (fader != null)
                fader.StartFade(ScreenFaderBase.UncoverMode, BeginGuide);
        }

        void ShowMap()
        {
            if (!string.IsNullOrEmpty(mapName))
            {
                string path = AssetBundleManager.BundleKey(MapPrefix + mapName);
                var prefab = SceneAssets.Load<GameObject>(path);
                if (prefab != null)
                {
                    BackdropStage.Show("", prefab);
                    if (AssetBundleManager.Instance != null)
                        AssetBundleManager.Instance.UnloadBundle(path, false);
                }
            }
            GameObject map = GameObject.Find(MapAreaObjectName);
            if (map != null)
                mapArea = map.GetComponent<MapBounds>();
        }

        // World units per grid column and row, from the first area of the stage's scene data.
        void ReadMapScale()
        {
            Debug.LogMessage(sceneDataName);
            var text = Singleton<AssetSource>.instance.Load(SceneDataPrefix + sceneDataName) as TextAsset;
            ParamMap data = text != null ? ParamText.ParseMap(text.text) : null;
            var areas = data != null ? data.GetValue(AreasKey) as ParamList : null;
            var area = areas != null ? areas.GetAt(0) as ParamMap : null;
            if (area == null || mapArea == null)
                return;
            int columns, rows;
            if (GridCount(area, ColumnsKey, out columns))
                scaleX = (mapArea.right - mapArea.left) / columns;
            if (GridCount(area, RowsKey, out rows))
                scaleY = (mapArea.top - mapArea.bottom) / rows;
        }

        bool GridCount(ParamMap area, string key, out int count)
        {
            object value = area.GetValue(key);
            if (value == null || !int.TryParse(value.ToString(), NumberStyles.Integer, CultureInfo.InvariantCulture, out count))
            {
                count = 0;
                return false;
            }
            if (count > 0)
                return true;
            Debug.LogWarningMessage(string.Format(CultureInfo.InvariantCulture, EmptyGridText, sceneDataName, key));
            return false;
        }

        void Update()
        {
            float dt = Time.deltaTime;
            if (countdown > 0f)
                countdown -= dt;
            if (moving && figure != null)
            {
                Transform t = figure.transform;
                t.PositionSetter(t.PositionGetter() + moveDirection * (dt * moveSpeed));
                if (Vector3.Dot(moveTarget - t.PositionGetter(), moveDirection) < 0f)
                    moving = false;
            }
#if DEBUG
            if (Input.KeyDown((KeyCode)SkipKey))
                Skip();
#endif
        }

        public void BeginGuide() { StartGuide(1, Hub.battleInfo.stageId, scaleX, scaleY); }

        public void StartGuide(int kind, int value, float sx, float sy)
        {
            scaleX = sx;
            scaleY = sy;
            int first = FindGuide(kind, value);
            if (first == NoStep)
                return;
            guideSteps = new List<ExlRow_kx>();
            CollectSteps(first, guideSteps);
            if (guideSteps.Count > 0)
                StartCoroutine(GuideRoutineName);
        }

        public void Skip()
        {
            StopCoroutine(GuideRoutineName);
            EnterTargetScene();
        }

        public static void EnterTargetScene()
        {
            GameEventHub.guideFlagB = true;
            GameEventHub hub = Hub;
            hub.EnterScene(hub.pendingSceneName, hub.pendingSceneNumber);
        }

        public void PlayMusic()
        {
            AudioClip clip = SceneMusic.clipSource(MusicClipName);
            if (sceneMusic != null && clip != null)
                sceneMusic.PlayClip(clip, true);
        }

        public void StopMusic()
        {
            if (sceneMusic != null)
                sceneMusic.StopSceneMusic();
        }

        public GoodsPojo_kx SpawnFigure(int goodsId)
        {
            ExlTable goods = BattleTableSet.Instance.Goods;
            ExlRow_kx row = goodsId > 0 && goods != null ? goods.GetRow(goodsId) : null;
            if (row == null)
                return null;
            var record = new GoodsPojo_kx();
            PojoBase.FillRecordFromRow(record, goods, row);
            if (figurePrefab == null)
                return record;
            record.figureObject = Object.CloneAt(figurePrefab, Vector3.Zero, Quaternion.IdentityGetter()) as GameObject;
            ActorBehaviour behaviour = record.figureObject != null ? record.figureObject.GetComponent<ActorBehaviour>() : null;
            if (behaviour != null)
                behaviour.SetupSkin(FigureClipSet, record.modelId, record.spriteNameA, "", record.spriteNameB, "", "", false, new string[0]);
            return record;
        }

        // The first step of the first guide of the trigger whose condition the quest book holds.
        public static int FindGuide(int kind, int value)
        {
            ExlTable guides = SharedSceneTables.Instance.Guides;
            for (int i = 0; guides != null && i < guides.RowCount; i++)
            {
                ExlRow_kx row = guides.GetRowAt(i);
                if (SharedSceneTables.Int(guides, row, TriggerCell) == kind && SharedSceneTables.Int(guides, row, ValueCell) == value
                    && Hub.questManager.ContainsInEitherList(SharedSceneTables.Int(guides, row, ConditionCell)))
                    return SharedSceneTables.Int(guides, row, FirstCell);
            }
            return NoStep;
        }

        // The step rows from the step on, until the chain ends at -1, at a step without a row or at
        // a step already collected (logged).
        public static void CollectSteps(int step, List<ExlRow_kx> steps)
        {
            ExlTable table = SharedSceneTables.Instance.GuideSteps;
            StepChain.Collect(step, FindStep, row => SharedSceneTables.Int(table, row, NextCell), LoopText, steps);
        }

        public static ExlRow_kx FindStep(int step)
        {
            ExlTable table = SharedSceneTables.Instance.GuideSteps;
            for (int i = 0; table != null && i < table.RowCount; i++)
            {
                ExlRow_kx row = table.GetRowAt(i);
                if (SharedSceneTables.Int(table, row, StepCell) == step)
                    return row;
            }
            return null;
        }

        // The value of the own class in a text of "class:value" entries separated by ';'.
        public static int FindClassValue(string text)
        {
            LocalPlayerInfo own = Hub.localPlayerInfo;
            if (string.IsNullOrEmpty(text) || own == null)
                return -1;
            foreach (string entry in text.Split(';'))
            {
                string[] pair = entry.Split(':');
                int classNumber, value;
                if (pair.Length == 2 && int.TryParse(pair[0], NumberStyles.Integer, CultureInfo.InvariantCulture, out classNumber)
                    && classNumber == own.classValue && int.TryParse(pair[1], NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                    return value;
            }
            return -1;
        }
    }
}
