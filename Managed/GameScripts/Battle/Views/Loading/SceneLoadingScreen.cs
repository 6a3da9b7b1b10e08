// The loading screen between two scenes. It collects the bundles the next scene needs (by the hub's
// target scene and, for the battle scene, the battle type), has the asset loader fetch them while
// a slider shows the loader's progress and a random tip changes every five seconds, and then loads
// the target scene. Scenes that need no preloading (and every scene when resources come from the
// player itself) get a short simulated progress run and are loaded by a coroutine. A load that
// makes no progress for LoadTimeoutSeconds is given up: the screen returns to the previous scene.
using System;
using System.Collections;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Assets;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class SceneLoadingScreen : MonoBehaviour
    {
        public const int TitleTextId = 6310, PercentTextId = 9432;
        public const string PercentSuffix = "%";
        public const string TipPicturePrefix = "ui/tips/";
        public const string TipTextCell = "text", TipPictureCell = "picture";
        public const float TipSeconds = 5.0f;
        public const float SimulatedStart = 0.5f, SimulatedStep = 0.1f;
        public const string GuideSceneName = "GuideScene";
        public const float LoadTimeoutSeconds = 30.0f;
        public const string TimeoutText = "The scene {0} did not load within {1} seconds without progress; back to the scene {2}";
        // The preloaded target scenes; index 0 is the battle scene.
        public static readonly string[] PreloadedScenes = { SceneChoice.BattleSceneName, GameEventHub.HomeSceneName, "StageWalk", "Union" };

        public UITextureWidget tipPicture;
        public UITextWidget tipText;
        public UIValueSlider progressSlider;
        public UITextWidget progressLabel;
        public GameObject spareWidgetA, spareWidgetB;
        public List<string> assetPaths;
        public AsyncOperation sceneLoad;
        public float tipTimer;
        public float progress;
        public bool defaultScene = true;
        public bool loading;
        public int assetCount = 1;
        public bool needLoad = true;
        // Seconds since the shown progress last changed, and the value it changed to.
        public float stalledSeconds;
        public float lastProgress = -1f;
        public bool timedOut;

        static Dictionary<string, int> sceneIndex;
        static readonly System.Random tipDraws = new System.Random();

        // Starts a scene load; tests put a recorder in its place.
        public static Func<string, AsyncOperation> sceneLoader = Application.LoadLevelAsyncByName;

        // The collectors append to assetPaths.
        [NonSerialized] public SceneAssetCollector collector = new SceneAssetCollector();

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The asset loader; the game's own unless one is given.
        [NonSerialized] public AssetBundleManager loader;

        AssetBundleManager Loader { get { return loader != null ? loader : AssetBundleManager.Instance; } }

        void Start() { Initialise(); }

        void Update() { Tick(); }

        public void Initialise()
        {
            Singleton<TextureMaterialCache>.instance.ReleaseAll();
            if (Loader != null)
                Loader.UnloadAllBundles(true);
            Resources.UnloadUnusedAssets();
            GC.Collect();
            if (progressSlider != null)
                progressSlider.SetValue(progress);
            PrepareLoad();
            ShowRandomTip();
            loading = true;
            progress = SimulatedStart;
        }

        public void PrepareLoad()
        {
            needLoad = true;
            if (Loader != null)
                Loader.CancelAll();
            if (assetPaths != null)
                assetPaths.Clear();
            if (AssetBundleManager.InResourceMode)
            {
                LoadDirectly();
                return;
            }
            if (GameEventHub.guideFlagA && !GameEventHub.guideFlagB)
            {
                collector.ResetAssetList();
                collector.AddMapBundle(GameObjectGetter());
                collector.AddGuideAssets();
                TakePaths();
                RequestBundles(OnGuideBundlesLoaded);
                return;
            }
            string target = Hub.targetSceneName;
            int index;
            if (target == null || !SceneIndex.TryGetValue(target.ToLowerInvariant(), out index))
            {
                LoadDirectly();
                return;
            }
            collector.ResetAssetList();
            Collect(index);
            TakePaths();
            needLoad = true;
            loading = true;
            if (assetPaths != null)
                assetCount = assetPaths.Count;
            RequestBundles(OnBundlesLoaded);
        }

        static Dictionary<string, int> SceneIndex
        {
            get
            {
                if (sceneIndex == null)
                {
                    sceneIndex = new Dictionary<string, int>();
                    for (int i = 0; i < PreloadedScenes.Length; i++)
                        sceneIndex[PreloadedScenes[i].ToLowerInvariant()] = i;
                }
                return sceneIndex;
            }
        }

        void Collect(int index)
        {
            switch (index)
            {
                case 0:
                    defaultScene = false;
                    switch (Hub.battleInfo.battleType)
                    {
                        case 0: case 4: collector.AddStageBattleAssets(); break;
                        case 1: collector.AddRoomBattleAssets(); break;
                        case 2: case 3: case 5: collector.AddVersusBattleAssets(); break;
                    }
                    collector.AddMapBundle(GameObjectGetter());
                    break;
                case 1:
                    collector.AddTableActorAssets();
                    collector.AddFixedBundleSet();
                    collector.AddBackdropBundle();
                    collector.AddEquipmentAssetsA();
                    collector.AddAllClassAssets();
                    collector.AddSceneActorAssets(Hub.currentScene);
                    AddOwnPet();
                    break;
                case 2:
                    collector.AddGateBundles();
                    break;
                case 3:
                    collector.AddFixedBundle3();
                    collector.AddFixedBundle2();
                    collector.AddFixedBundle4();
                    collector.AddFixedBundle1();
                    collector.AddEquipmentAssetsA();
                    collector.AddAllClassAssets();
                    AddOwnPet();
                    break;
            }
        }

        void AddOwnPet()
        {
            if (Hub.Player != null && Hub.Player.Field34 != null)
                collector.AddPetAssets(ListedPlayerFields.PetId(Hub.Player.Field34));
        }

        // The screen's list is the collector's (none when nothing was collected).
        void TakePaths() { assetPaths = collector.assetPaths; }

        // Without a loader there is nothing to fetch: the load completes at once.
        void RequestBundles(Action<object> callback)
        {
            if (Loader != null)
                Loader.LoadBundles(assetPaths, callback, 0, false, true);
            else
                callback(0);
        }

        void LoadDirectly()
        {
            needLoad = false;
            progress = 0f;
            ShowLabel(GameEventHub.GetTextOrEmpty(TitleTextId));
            StartCoroutine(LoadSceneRoutine(Hub.targetSceneName));
        }

        // Tip ids run from 1 to the row count.
        public void ShowRandomTip()
        {
            ExlTable tips = ExlTableSet.ConfigTable039;
            if (tips == null)
                return;
            tipTimer = TipSeconds;
            int id = tipDraws.Next(1, tips.RowCount + 1);
            ExlRow_kx row = tips.GetRow(id);
            if (tipText != null)
            {
                tipText.SetText(SceneAssetCollector.Text(SharedSceneTables.Cell(tips, row, TipTextCell)) ?? "");
                tipText.enabled = true;
            }
            if (tipPicture == null)
                return;
            string picture = SceneAssetCollector.Text(SharedSceneTables.Cell(tips, row, TipPictureCell));
            var texture = picture != null ? Resources.LoadByPath(TipPicturePrefix + picture) as Texture2D : null;
            if (tipPicture.GetMaterial() != null)
                tipPicture.GetMaterial().MainTextureSetter(texture);
            tipPicture.Invalidate();
            tipPicture.SetDepth(2);
        }

        public void OnBundlesLoaded(object state)
        {
            loading = false;
            ShowLabel(GameEventHub.GetTextOrEmpty(TitleTextId));
            StartSceneLoad(Hub.targetSceneName);
        }

        public void OnGuideBundlesLoaded(object state)
        {
            loading = false;
            ShowLabel(GameEventHub.GetTextOrEmpty(TitleTextId));
            GameEventHub.guideFlagB = true;
            StartSceneLoad(GuideSceneName);
        }

        public void StartSceneLoad(string name)
        {
            if (!string.IsNullOrEmpty(Hub.targetSceneName))
                sceneLoad = sceneLoader(name);
        }

        // The level switch (SwitchLevel): this screen is the scene switcher (SceneSwitcher) that keeps
        // the load's operation.
        public IEnumerator LoadSceneRoutine(string name)
        {
            if (!string.IsNullOrEmpty(Hub.targetSceneName))
            {
                sceneLoad = sceneLoader(name);
                yield return sceneLoad;
            }
            Resources.UnloadUnusedAssets();
            GC.Collect();
        }

        public void Tick()
        {
            tipTimer -= Time.deltaTime;
            if (tipTimer <= 0f)
                ShowRandomTip();
            if (!needLoad)
                TickSimulated();
            else if (loading)
            {
                ShowPercent(progressSlider != null ? progressSlider.Value : 0f);
                SetSlider(Loader != null ? Loader.ProgressWhileBusy() : 0f);
            }
            WatchProgress();
        }

        void TickSimulated()
        {
            if ((double)progress <= 0.9)
            {
                progress += SimulatedStep;
                SetSlider(progress);
                ShowPercent(progress);
                return;
            }
            loading = false;
            needLoad = true;
            progress = 1.0f;
            SetSlider(1.0f);
            ShowPercent(1.0f);
        }

        // While a scene is to be loaded, the shown progress must move within the time-out as long
        // as the screen stands; otherwise the loads are given up and the previous scene is entered
        // again.
        void WatchProgress()
        {
            if (timedOut || string.IsNullOrEmpty(Hub.targetSceneName))
                return;
            float shown = progressSlider != null ? progressSlider.Value : progress;
            if (shown != lastProgress)
            {
                lastProgress = shown;
                stalledSeconds = 0f;
                return;
            }
            stalledSeconds += Time.deltaTime;
            if (stalledSeconds >= LoadTimeoutSeconds)
                GiveUp();
        }

        public void GiveUp()
        {
            timedOut = true;
            loading = false;
            if (Loader != null)
                Loader.CancelAll();
            GameEventHub hub = Hub;
            string back = hub.previousSceneName;
            Debug.LogErrorMessage(string.Format(CultureInfo.InvariantCulture, TimeoutText, hub.targetSceneName, LoadTimeoutSeconds, back));
            if (!string.IsNullOrEmpty(back))
                hub.EnterSceneDirect(back, hub.previousScene);
        }

        void SetSlider(float value)
        {
            if (progressSlider != null)
                progressSlider.SetValue(value);
        }

        void ShowPercent(float value)
        {
            if (progressLabel == null)
                return;
            progressLabel.GameObjectGetter().SetActive(true);
            int percent = (int)(value * 100f);
            progressLabel.SetText(GameEventHub.GetTextOrEmpty(PercentTextId) + percent.ToString(CultureInfo.InvariantCulture) + PercentSuffix);
        }

        void ShowLabel(string text)
        {
            if (progressLabel != null)
                progressLabel.SetText(text);
        }

        public void Close()
        {
            tipPicture = null;
            tipText = null;
            progressSlider = null;
            progressLabel = null;
            spareWidgetA = null;
            spareWidgetB = null;
            Destroy(GameObjectGetter(), 0f);
        }

        public void ResetAssetList()
        {
            collector.ResetAssetList();
            TakePaths();
        }

        public bool IsDefaultScene() { return defaultScene; }
        public void SetDefaultScene() { defaultScene = true; }
        public int GetAssetCount() { return assetCount; }
        public void SetAssetCount(int count) { assetCount = count; }
    }
}
