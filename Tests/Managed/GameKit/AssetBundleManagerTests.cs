using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.Net;
using NUnit.Framework;
using TarnuEngine;

namespace GameKitTests
{
    [TestFixture]
    public class AssetBundleManagerTests
    {
        static readonly string A = AssetBundleManager.BundleKey("a");
        static readonly string B = AssetBundleManager.BundleKey("b");
        static readonly string C = AssetBundleManager.BundleKey("c");

        KitStorage storage;
        AssetBundleManager manager;
        readonly List<object> calls = new List<object>();

        [SetUp]
        public void MakeManager()
        {
            storage = new KitStorage();
            storage.AddBundles();
            SetBundleMode(true);
            calls.Clear();
            manager = new GameObject("assets").AddComponentOfType<AssetBundleManager>();
            manager.store = new LocalResourceStore();
            // c needs b and a; b needs a.
            Assert.IsTrue(AssetDependencyMap.Instance.LoadXml(
                "<dependencies>" +
                "<entry name=\"" + C + "\" kind=\"group\"><entry name=\"" + B + "\" kind=\"bundle\"/><entry name=\"" + A + "\" kind=\"bundle\"/></entry>" +
                "<entry name=\"" + B + "\" kind=\"group\"><entry name=\"" + A + "\" kind=\"bundle\"/></entry>" +
                "</dependencies>"));
        }

        [TearDown]
        public void RemoveStorage()
        {
            manager.UnloadAllBundles(true);
            storage.Dispose();
        }

        static void SetBundleMode(bool bundles) { Singleton<ResourceModeConfig>.instance.bundleMode = bundles ? 0 : AssetBundleManager.ResourceModeSwitch; }

        static string TextOf(Object asset) { return asset is TextAsset ? ((TextAsset)asset).text : null; }

        void Record(object value) { calls.Add(value); }

        [Test]
        public void NamesAreSplitIntoSlicesOfTheWorkerCount()
        {
            int[] sizes = AssetBundleManager.SliceSizes(250, 100);
            CollectionAssert.AreEqual(Enumerable.Repeat(3, 50).Concat(Enumerable.Repeat(2, 50)), sizes);
            Assert.AreEqual(150, AssetBundleManager.SumSliceSizes(sizes, 50));
            Assert.AreEqual(250, AssetBundleManager.SumSliceSizes(sizes, 100));
            CollectionAssert.AreEqual(Enumerable.Repeat(1, 7).Concat(Enumerable.Repeat(0, 93)), AssetBundleManager.SliceSizes(7, 100));
            CollectionAssert.AreEqual(new[] { 4 }, AssetBundleManager.SliceSizes(4, 0), "at least one loader");
        }

        [Test]
        public void BundleNamesFollowTheKey()
        {
            Assert.AreEqual("bundles/ui/panel.assetbundle", AssetBundleManager.BundleKey("ui/panel"));
            Assert.AreEqual("", AssetBundleManager.BundleKey(""));
            Assert.AreEqual("", AssetBundleManager.BundleKey(null));
            Assert.AreEqual("ui/panel", AssetBundleManager.ResourcePath("bundles/ui/panel.assetbundle"));
            Assert.AreEqual("bundles/ui/panel.tarnu3d", AssetBundleManager.BundleFileName("bundles/ui/panel.assetbundle"));
            Assert.AreEqual("bundles/Sound/Hit.MP3", AssetBundleManager.BundleFileName("bundles/Sound/Hit.MP3"), "audio files keep their name");
            Assert.AreEqual("bundles/list.txt", AssetBundleManager.BundleFileName("bundles/list.txt"));
            Assert.AreEqual("bundles/list.tarnu3d", AssetBundleManager.BundleFileNameOrKey("bundles/list.txt", false));
            Assert.AreEqual("bundles/list.txt", AssetBundleManager.BundleFileNameOrKey("bundles/list.txt", true));
            Assert.AreEqual("bundles/my%20panel.tarnu3d", AssetBundleManager.DownloadFileName("bundles/my panel.assetbundle"));
            Assert.AreEqual("bundles/hit.mp3", AssetBundleManager.AudioPath("hit"));
        }

        [Test]
        public void RequestsListDependenciesFirstAndEachNameOnce()
        {
            var cases = new[]
            {
                new { names = new[] { B }, expected = new[] { A, B } },
                new { names = new[] { A, B }, expected = new[] { A, B } },
                new { names = new[] { B, A }, expected = new[] { A, B } },
                new { names = new[] { C, B }, expected = new[] { B, A, C } },
                new { names = new[] { "unknown", A }, expected = new[] { "unknown", A } },
            };
            foreach (var test in cases)
                CollectionAssert.AreEqual(test.expected, manager.LoadBundles(new List<string>(test.names), null, null, false, false).names,
                                          string.Join(",", test.names));
            Assert.AreEqual(cases.Length, manager.PendingCount);
            manager.CancelAll();
            Assert.AreEqual(0, manager.PendingCount);
        }

        [Test]
        public void NoNamesAndResourceModeCallBackAtOnce()
        {
            Assert.IsNull(manager.LoadBundles(new List<string>(), Record, "empty", false, false));
            Assert.IsNull(manager.LoadBundles(null, Record, "none", false, false));
            CollectionAssert.AreEqual(new[] { "empty", "none" }, calls, "also in bundle mode");

            SetBundleMode(false);
            manager.LoadBundles(new List<string> { C }, Record, "resources", true, true);
            CollectionAssert.AreEqual(new[] { "empty", "none", "resources" }, calls, "before LoadBundles returns");
            Assert.AreEqual(0, manager.PendingCount);
            EngineFrames.Run();
            Assert.IsFalse(manager.HasBundle(C), "nothing is loaded in resource mode");
        }

        [Test]
        public void LoadReadsTheResourcesInResourceModeOrWhenForced()
        {
            SetBundleMode(false);
            Assert.AreEqual("a from the resources", TextOf(manager.Load(A, "ignored", false, typeof(AudioClip), false)));
            SetBundleMode(true);
            Assert.IsNull(manager.Load(A, "a", true, typeof(TextAsset), false), "the bundle is not loaded");
            Assert.AreEqual("a from the resources", TextOf(manager.Load(A, "a", true, typeof(TextAsset), true)));
            Assert.IsNull(manager.Load(null, "a", true, typeof(TextAsset), true));
        }

        [Test]
        public void ThreeBundlesLoadWithTheirDependenciesAndUnloadTogether()
        {
            manager.LoadBundles(new List<string> { C }, Record, "done", false, true);
            Assert.AreEqual(0f, manager.ProgressWhileBusy());
            EngineFrames.Run();
            Assert.IsTrue(manager.busy);
            Assert.AreEqual(3, manager.Workers.Count(), "one loader per bundle");
            Assert.IsTrue(EngineFrames.RunUntil(() => calls.Count == 1));
            CollectionAssert.AreEqual(new[] { "done" }, calls);
            CollectionAssert.IsEmpty(manager.FailedNames);
            Assert.AreEqual(1f, manager.Progress());
            Assert.AreEqual(0f, manager.ProgressWhileBusy(), "0 when idle even with the progress at 1");
            Assert.IsTrue(manager.HasBundle(A) && manager.HasBundle(B) && manager.HasBundle(C));

            Assert.AreEqual("kit text from bundle c", TextOf(manager.Load(C, null, true, null, false)), "the main asset");
            Assert.AreEqual("kit text from bundle b", TextOf(manager.Load(B, "b", false, typeof(TextAsset), false)));
            Assert.IsNull(manager.Load(B, "b", false, typeof(AudioClip), false), "an asset of another type");
            Assert.IsNull(manager.Load(B, "missing", false, typeof(TextAsset), false));

            manager.UnloadBundle(B, true);
            Assert.IsFalse(manager.HasBundle(B));
            Assert.IsFalse(manager.HasBundle(A), "b's dependency goes with it");
            Assert.IsTrue(manager.HasBundle(C));
            AssetBundle c = manager.GetLoadedBundle(C, true);
            Assert.IsFalse(manager.HasBundle(C), "taken out of the table");
            c.Unload(true);
            manager.UnloadBundle(C, true);
        }

        [Test]
        public void LoadedNamesCompleteWithoutCountingAndFailuresAreReported()
        {
            manager.LoadBundles(new List<string> { A }, Record, "first", false, false);
            Assert.IsTrue(EngineFrames.RunUntil(() => calls.Count == 1));

            manager.progress = 0f;
            manager.LoadBundles(new List<string> { A }, Record, "again", false, false);
            EngineFrames.Run();
            CollectionAssert.AreEqual(new[] { "first", "again" }, calls, "completed in the first frame");
            Assert.AreEqual(0f, manager.Progress(), "nothing loaded, nothing counted");

            File.WriteAllText(storage.PathOf("bundles/broken.tarnu3d"), "not a bundle");
            manager.LoadBundles(new List<string> { AssetBundleManager.BundleKey("missing"), AssetBundleManager.BundleKey("broken"), "../escape", B },
                                Record, "failures", false, false);
            Assert.IsTrue(EngineFrames.RunUntil(() => calls.Count == 3));
            CollectionAssert.AreEquivalent(new[] { AssetBundleManager.BundleKey("missing"), AssetBundleManager.BundleKey("broken"), "../escape" }, manager.FailedNames);
            Assert.AreEqual(0.8f, manager.Progress(), "failures count as loaded; b's dependency a was loaded already and is not counted");
            Assert.IsTrue(manager.HasBundle(B));
            Assert.IsFalse(manager.HasBundle(AssetBundleManager.BundleKey("missing")));
            Assert.AreEqual(3, storage.logged.Count(line => line.StartsWith("The bundle ") && line.Contains(" is not loaded: ")));
        }

        [Test]
        public void RequestsAreServedOneAtATimeAndCancelAllStopsThem()
        {
            manager.LoadBundles(new List<string> { A }, Record, "a", false, false);
            manager.LoadBundles(new List<string> { B }, Record, "b", false, false);
            Assert.IsTrue(EngineFrames.RunUntil(() => calls.Count == 2));
            CollectionAssert.AreEqual(new[] { "a", "b" }, calls);

            manager.LoadBundles(new List<string> { C }, Record, "c", false, false);
            EngineFrames.Run();
            Assert.IsTrue(manager.busy);
            manager.CancelAll();
            Assert.IsFalse(manager.busy);
            for (int i = 0; i < 20; i++)
                EngineFrames.Run();
            CollectionAssert.AreEqual(new[] { "a", "b" }, calls, "no callback after CancelAll");
            Assert.IsFalse(manager.HasBundle(C));
            Assert.IsTrue(manager.HasBundle(A), "loaded bundles stay");

            manager.UnloadAllBundles(false);
            Assert.IsFalse(manager.HasBundle(A) || manager.HasBundle(B));
        }

        [Test]
        public void AudioInBundleModeComesFromItsLocalFile()
        {
            Assert.IsNull(manager.LoadAudioClip("../outside"), "a refused name gives none");
            SetBundleMode(false);
            Assert.IsNull(manager.LoadAudioClip("a"), "a resource that is no clip");
        }

        [Test]
        public void TheRootScriptHoldsTheManager()
        {
            var root = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            Assert.IsNotNull(root.assetManager);
            Assert.AreSame(root.assetManager, AssetBundleManager.Instance);
            Assert.AreSame(root.assetManager, AssetBundleManager.AttachTo(root.GameObjectGetter()), "one manager per object");
            // Before its start-up check runs in a later test's frames.
            TarnuEngine.Object.DestroyImmediateDefault(root.GameObjectGetter());
            GlobalController.Instance = null;
        }
    }
}
