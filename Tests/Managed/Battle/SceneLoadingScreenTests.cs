// The loading screen of the sample data on stepped frames: its tips, its simulated progress, the
// preloading by target scene and battle type, the scene load it starts, and its time-out back to
// the previous scene. Scene loads are recorded, not run: the test host has no build settings.
using System.Collections;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Assets;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    [TestFixture]
    public class SceneLoadingScreenTests
    {
        const string ScreenPrefab = "ui/loading/screen";
        const int SampleStage = 10001, BareStage = 2;

        ActorStage stage;
        readonly List<string> scenesLoaded = new List<string>();
        readonly List<string> levelsLoaded = new List<string>();
        System.Func<string, AsyncOperation> sceneLoaderBefore;
        System.Action<string> levelLoaderBefore;
        int bundleModeBefore, resourceModeBefore;
        BattleInfo battleBefore;
        LocalPlayerInfo playerBefore;
        string targetBefore;
        int sceneBefore;
        ExlTable tipsBefore;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static ResourceModeConfig Modes { get { return Singleton<ResourceModeConfig>.instance; } }

        [SetUp]
        public void Open()
        {
            resourceModeBefore = Modes.resourceMode;
            bundleModeBefore = Modes.bundleMode;
            Modes.resourceMode = AssetSource.FromResources;
            Hub.Initialise();
            battleBefore = Hub.battleInfo;
            playerBefore = Hub.localPlayerInfo;
            Hub.localPlayerInfo = new LocalPlayerInfo(5000, 12, "Fixture", 0);
            targetBefore = Hub.targetSceneName;
            sceneBefore = Hub.currentScene;
            tipsBefore = Singleton<ExlTableSet>.instance.configTable039;
            sceneLoaderBefore = SceneLoadingScreen.sceneLoader;
            levelLoaderBefore = GameEventHub.levelLoader;
            scenesLoaded.Clear();
            levelsLoaded.Clear();
            SceneLoadingScreen.sceneLoader = name => { scenesLoaded.Add(name); return null; };
            GameEventHub.levelLoader = levelsLoaded.Add;
            stage = new ActorStage(false);
        }

        [TearDown]
        public void Close()
        {
            foreach (Object screen in Object.FindObjectsOfType(typeof(SceneLoadingScreen)))
                Object.DestroyImmediateDefault(((SceneLoadingScreen)screen).GameObjectGetter());
            stage.Dispose();
            SceneLoadingScreen.sceneLoader = sceneLoaderBefore;
            GameEventHub.levelLoader = levelLoaderBefore;
            Modes.resourceMode = resourceModeBefore;
            Modes.bundleMode = bundleModeBefore;
            Hub.battleInfo = battleBefore;
            Hub.localPlayerInfo = playerBefore;
            Hub.targetSceneName = targetBefore;
            Hub.currentScene = sceneBefore;
            Singleton<ExlTableSet>.instance.configTable039 = tipsBefore;
            GameEventHub.guideFlagA = GameEventHub.guideFlagB = false;
        }

        static string K(string name) { return AssetBundleManager.BundleKey(name); }

        // The sample's screen, started with the next frame.
        static SceneLoadingScreen Screen() { return ((GameObject)Object.Clone(Resources.LoadByPath(ScreenPrefab))).GetComponent<SceneLoadingScreen>(); }

        void Enter(string scene, int battleType, int stageId, bool bundles)
        {
            Modes.bundleMode = bundles ? 0 : AssetBundleManager.ResourceModeSwitch;
            Hub.battleInfo = new BattleInfo { battleType = battleType, stageId = stageId };
            Hub.EnterScene(scene, 3);
        }

        [Test]
        public void FiveTipRowsDrawEveryTipFrom1To5()
        {
            var rows = new List<object[]>();
            for (int id = 1; id <= 5; id++)
                rows.Add(new object[] { id, "tip " + id });
            Singleton<ExlTableSet>.instance.configTable039 = TableFixtures.Indexed(new[] { "id", "text" }, rows.ToArray());
            SceneLoadingScreen screen = Screen();
            var seen = new HashSet<string>();
            for (int i = 0; i < 200; i++)
            {
                screen.ShowRandomTip();
                seen.Add(screen.tipText.GetText());
            }
            CollectionAssert.AreEquivalent(new[] { "tip 1", "tip 2", "tip 3", "tip 4", "tip 5" }, seen);
            Assert.AreEqual(SceneLoadingScreen.TipSeconds, screen.tipTimer);
        }

        // The tip's picture is set on the tip widget's own material: the skin and the other materials
        // the screen's widgets share keep their textures whatever the tip shows.
        [Test]
        public void ATipChangesNoOtherMaterialsTexture()
        {
            Singleton<ExlTableSet>.instance.configTable039 = TableFixtures.Indexed(new[] { "id", "text" }, new[] { new object[] { 1, "tip 1" } });
            SceneLoadingScreen screen = Screen();
            var before = new Dictionary<Material, Texture>();
            foreach (UIWidget widget in screen.ComponentsInChildren<UIWidget>(true))
            {
                Material material = widget.GetMaterial();
                if (widget != screen.tipPicture && material != null && material.MainTextureGetter() != null)
                    before[material] = material.MainTextureGetter();
            }
            Assert.IsNotEmpty(before, "the screen's other widgets draw with textured materials: no earlier tip took the skin's picture");
            screen.ShowRandomTip();
            foreach (KeyValuePair<Material, Texture> entry in before)
                Assert.AreSame(entry.Value, entry.Key.MainTextureGetter(), entry.Key.name);
        }

        // The road from the town to the battle: the scene change names the battle and loads the
        // loading scene, whose screen runs its simulated progress and loads the battle.
        [Test]
        public void WithoutBundlesTheSimulatedRunShows60To100InFiveFramesAndLoadsTheTarget()
        {
            Enter("Battle", 0, 1, false);
            CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName }, levelsLoaded);
            SceneLoadingScreen screen = Screen();
            var shown = new List<string>();
            for (int frame = 0; frame < 6; frame++)
            {
                stage.Frames(1);
                shown.Add(screen.progressLabel.GetText().Replace(GameEventHub.GetTextOrEmpty(SceneLoadingScreen.PercentTextId), ""));
            }
            CollectionAssert.AreEqual(new[] { "60%", "70%", "80%", "90%", "100%", "100%" }, shown);
            CollectionAssert.AreEqual(new[] { "Battle" }, scenesLoaded);
            CollectionAssert.IsEmpty(screen.assetPaths, "nothing is preloaded");
            Assert.AreEqual(1.0f, screen.progressSlider.Value);
            Assert.IsFalse(screen.loading);
        }

        // The road from the town to the sample stage with bundles: the warrior's model, its action
        // steps' bullets and its skills, the stage's two monsters, the shared asset and the map.
        [Test]
        public void TheSampleStageBattleIsPreloadedAndItsSceneLoadStartsBeforeTheFirstFrameEnds()
        {
            Hub.currentScene = 3;
            Enter("battle", 0, SampleStage, true);
            SceneLoadingScreen screen = Screen();
            stage.Frames(1);
            CollectionAssert.AreEqual(new[] { "battle" }, scenesLoaded);
            Assert.IsFalse(screen.IsDefaultScene());
            CollectionAssert.AreEqual(new[]
            {
                K("figure/warrior/anim1"), K("hit_spark"), K("figure/warrior/anim2"), K("figure/warrior/anim3"), K("figure/warrior/anim6"),
                K("figure/warrior/anim9"), K("arrow_fly"), K("blast_ring"), K("warrior_a"), K("warrior_b"),
                K("figure/slime/anim1"), K("figure/slime/anim2"), K("figure/slime/anim6"), K("figure/slime/anim9"), K("slime_a"), K("slime_b"),
                K("figure/goblin/anim1"), K("figure/goblin/anim2"), K("figure/goblin/anim6"), K("figure/goblin/anim9"), K("goblin_a"), K("goblin_b"),
                K(SceneAssetCollector.SharedAssetName), K("fixture"),
            }, screen.assetPaths);
            Assert.AreEqual(screen.assetPaths.Count, screen.GetAssetCount());
            Assert.AreEqual("fixture", screen.GameObjectGetter().name, "the screen is named after the map");
        }

        [TestCase("BATTLE", 6, 1, new[] { "fixture" })]
        [TestCase("StageWalk", 0, BareStage, new string[0])]
        public void OnlyWhatTheTargetNeedsIsPreloadedAndAnEmptyListLoadsAtOnce(string scene, int battleType, int stageId, string[] bundles)
        {
            Enter(scene, battleType, stageId, true);
            SceneLoadingScreen screen = Screen();
            screen.loader = new GameObject("loader").AddComponentOfType<AssetBundleManager>();
            stage.Keep(screen.loader.GameObjectGetter());
            var expected = new List<string>();
            foreach (string name in bundles)
                expected.Add(K(name));
            screen.Initialise();
            CollectionAssert.AreEqual(expected, screen.assetPaths ?? new List<string>());
            if (bundles.Length == 0)
                CollectionAssert.AreEqual(new[] { scene }, scenesLoaded, "the loader called back inside the preparation");
        }

        // The sample stage's scene data names gate 0: every row of that gate and the hub's key
        // appends every gate bundle, without tests for empty or repeated names.
        [Test]
        public void EachMatchingGateRowAppendsEveryGateBundle()
        {
            BattleTableSet tables = BattleTableSet.Instance;
            ExlTable conditionsBefore = tables.GateConditions, bundlesBefore = tables.GateBundles;
            tables.gateConditionTable = TableFixtures.Indexed(new[] { "id", "gate", "key" },
                new object[] { 1, 0, 4 }, new object[] { 2, 3, 4 }, new object[] { 3, 0, 5 }, new object[] { 4, 0, 4 });
            tables.gateBundleTable = TableFixtures.Indexed(new[] { "id", "bundle" }, new object[] { 1, "gates/a" }, new object[] { 2, "gates/b" });
            Hub.gateKeyValue = 4;
            Hub.battleInfo = new BattleInfo { stageId = SampleStage };
            try
            {
                var collector = new SceneAssetCollector();
                collector.AddGateBundles();
                string a = "bundles/gates/a" + SceneAssetCollector.GateBundleSuffix, b = "bundles/gates/b" + SceneAssetCollector.GateBundleSuffix;
                CollectionAssert.AreEqual(new[] { a, b, a, b }, collector.assetPaths);
                Hub.battleInfo.stageId = BareStage;
                collector.ResetAssetList();
                collector.AddGateBundles();
                CollectionAssert.IsEmpty(collector.assetPaths, "a stage without scene data adds nothing");
            }
            finally
            {
                tables.gateConditionTable = conditionsBefore;
                tables.gateBundleTable = bundlesBefore;
                Hub.gateKeyValue = 0;
            }
        }

        static ClientItem Item(int id)
        {
            var item = new ClientItem();
            Assert.IsTrue(item.Init(id, 1, 0, "", true), "item {0} is in the sample's item table", id);
            return item;
        }

        // The weapon (S1) and the armour (S2) of the sample's item table, and a costume (S3) or none:
        // the costume's look goes before the armour's in both forms.
        [TestCase(0, new[] { "figure/greyset", "figure/standset" }, new[] { "figure/standset", "figure/greyset" })]
        [TestCase(7001, new[] { "figure/greyset", "figure/robe" }, new[] { "figure/robe", "figure/greyset" })]
        public void TheEquipmentLooksComeFromTheWeaponAndTheCostumeOrArmour(int costume, string[] looks, string[] looksA)
        {
            ItemBag bag = Hub.inventory.GetEquippedBag();
            bag.SetItemAt(SceneAssetCollector.SlotS1, Item(1001));
            bag.SetItemAt(SceneAssetCollector.SlotS2, Item(1002));
            bag.SetItemAt(SceneAssetCollector.SlotS3, costume > 0 ? Item(costume) : null);
            try
            {
                var collector = new SceneAssetCollector();
                collector.AddEquipmentAssets();
                CollectionAssert.AreEqual(System.Array.ConvertAll(looks, K), collector.assetPaths);
                collector.ResetAssetList();
                collector.AddEquipmentAssetsA();
                CollectionAssert.AreEqual(System.Array.ConvertAll(looksA, K), collector.assetPaths);
            }
            finally
            {
                foreach (int slot in new[] { SceneAssetCollector.SlotS1, SceneAssetCollector.SlotS2, SceneAssetCollector.SlotS3 })
                    bag.SetItemAt(slot, null);
            }
        }

        [Test]
        public void WithoutATargetTheLoadRoutineLoadsNothingAndEnds()
        {
            Hub.targetSceneName = "";
            var screen = new GameObject("screen").AddComponentOfType<SceneLoadingScreen>();
            IEnumerator routine = screen.LoadSceneRoutine("Battle");
            Assert.IsFalse(routine.MoveNext(), "released the unused assets and ended");
            Assert.IsNull(screen.sceneLoad);
            CollectionAssert.IsEmpty(scenesLoaded);
        }

        [Test]
        public void ALoadThatNeverCompletesGoesBackToThePreviousSceneAfterTheTimeOut()
        {
            Hub.battleInfo = new BattleInfo { battleType = 6, stageId = 1 };
            Hub.EnterScene("Battle", 3);
            Hub.previousSceneName = "Second";
            Modes.bundleMode = 0;
            var loader = stage.Keep(new GameObject("loader")).AddComponentOfType<AssetBundleManager>();
            string rootBefore = StoragePaths.storageRoot;
            StoragePaths.storageRoot = Application.persistentDataPath + "/loading-" + System.Guid.NewGuid().ToString("N") + "/";
            try { loader.store = new LocalResourceStore(); }
            finally
            {
                if (System.IO.Directory.Exists(StoragePaths.storageRoot))
                    System.IO.Directory.Delete(StoragePaths.storageRoot, true);
                StoragePaths.storageRoot = rootBefore;
            }
            // A loader that never runs keeps its request pending for ever.
            loader.enabled = false;
            SceneLoadingScreen screen = Screen();
            screen.loader = loader;
            int frames = (int)(SceneLoadingScreen.LoadTimeoutSeconds / ActorStage.FrameTime);
            stage.Frames(frames - 2);
            Assert.IsTrue(screen.loading);
            CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName }, levelsLoaded);
            stage.Frames(4);
            CollectionAssert.IsEmpty(scenesLoaded, "the target is never loaded");
            CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName, "Second" }, levelsLoaded);
            Assert.IsTrue(screen.timedOut);
            Assert.AreEqual(0, loader.PendingCount, "the loads are given up");
            StringAssert.Contains("did not load within 30 seconds", string.Join("\n", stage.log.ToArray()));
        }
    }
}
