using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts;
using GameScripts.Assets;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using TarnuEngine;
using UIKitEngineTests;

namespace GameKitTests
{
    [TestFixture]
    public class ResourceUpdateTests
    {
        const string B = "bundles/b.assetbundle";
        const string Common = "bundles/ui/common.assetbundle";

        KitStorage storage;
        UpdateServer server;
        AssetBundleManager manager;
        GameObject holder;
        int handOvers;

        [SetUp]
        public void MakeServer()
        {
            // Coroutines started before the host's first frames would not be resumed.
            EngineFrames.Run();
            EngineFrames.Run();
            storage = new KitStorage();
            server = new UpdateServer();
            StoragePaths.updateAddress = server.Url("/version.xml");
            StoragePaths.fullDownloadAddress = server.Url("/full/");
            StoragePaths.updateStrategy = 1;
            SetSwitches(0, 0);
            Singleton<StartupOptions>.instance.skipResources = false;
            Singleton<StartupOptions>.instance.skipData = false;
            Singleton<LoaderTextConfig>.instance.Load(StatusTexts());
            MakeManager();
        }

        [TearDown]
        public void RemoveServer()
        {
            DropManager();
            Singleton<AssetSource>.instance.SetBundle(null);
            server.Dispose();
            storage.Dispose();
            KitClock.Stop();
        }

        void MakeManager()
        {
            holder = new GameObject("update");
            manager = holder.AddComponentOfType<AssetBundleManager>();
            manager.store = new LocalResourceStore();
            handOvers = 0;
            manager.resourcesReady = () => handOvers++;
        }

        void DropManager()
        {
            manager.StopAllCoroutines();
            manager.UnloadAllBundles(true);
            TarnuEngine.Object.DestroyImmediateDefault(holder);
        }

        static void SetSwitches(int resourceMode, int musicSwitch)
        {
            Singleton<ResourceModeConfig>.instance.resourceMode = resourceMode;
            Singleton<ResourceModeConfig>.instance.bundleMode = musicSwitch;
        }

        // Thirteen different status texts.
        static KeyValueConfig StatusTexts()
        {
            var texts = new KeyValueConfig();
            for (int i = 1; i <= 13; i++)
                texts.table[string.Format("loaderText{0:00}", i)] = "status " + i;
            return texts;
        }

        static void Configure(string version)
        {
            var config = new KeyValueConfig();
            if (version != null)
                config.table[AssetBundleManager.VersionKey] = version;
            Singleton<ClientConfig>.instance.Load(config);
        }

        string LocalVersion() { return manager.store.ReadVersion(); }

        string Logged() { return manager.statusText + "\n" + string.Join("\n", storage.logged); }

        // The local copies of the index and data bundles and the hash list of the given stamps.
        void StoreLocally(Dictionary<string, string> stamps)
        {
            File.WriteAllBytes(storage.PathOf(BootstrapAddresses.IndexBundleName), UpdateServer.UpdateBundle("index.tarnu3d"));
            File.WriteAllBytes(storage.PathOf(BootstrapAddresses.DataBundleName), UpdateServer.UpdateBundle("data.tarnu3d"));
            storage.Write(LocalResourceStore.HashListFileName, string.Concat(stamps.Select(entry => entry.Key + "$" + entry.Value + "\n")));
            DropManager();
            MakeManager();
            manager.ReadLocalHashes();
        }

        bool RunUpdate(Func<bool> until, double seconds = 20.0)
        {
            manager.StartCoroutine_Auto(manager.MakeResourceUpdate());
            EngineFrames.RunUntil(() => until() || manager.updateFailed, seconds);
            return until() && !manager.updateFailed;
        }

        [Test]
        public void TheRootScriptChecksOnceAndEntersTheSignInSceneOnce()
        {
            var loads = new List<string>();
            Action<string> previousLoader = GameEventHub.levelLoader;
            GameEventHub.levelLoader = loads.Add;
            var root = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
            try
            {
                // The root's settings are read as it wakes; resources from the player need no update.
                SetSwitches(1, 1);
                root.assetManager.store = new LocalResourceStore();
                // The start-up step as the player runs it (the player's own run is the sample sign-in test).
                root.Start();
                Assert.AreEqual(AssetBundleManager.UpdateKind.ReadyAtOnce, root.assetManager.startedUpdate);
                Assert.IsTrue(root.assetManager.ready);
                Assert.AreEqual(1, storage.logged.Count(line => line == "Checking the local resources"), Logged());
                // A second resources-ready call, as from a boot level's script.
                root.LoadingFinished();
                CollectionAssert.AreEqual(new[] { GlobalController.SignInSceneName }, loads);
            }
            finally
            {
                GameEventHub.levelLoader = previousLoader;
                TarnuEngine.Object.DestroyImmediateDefault(root.GameObjectGetter());
                GlobalController.Instance = null;
            }
        }

        List<string> BundleRequests() { return server.Paths().Where(path => path.Contains("/bundles/")).ToList(); }

        [Test]
        public void TheCheckChoosesTheRoutineAndTheLocalVersion()
        {
            // local version (null: none), configured version, strategy -> routine, local version after.
            var cases = new[]
            {
                new { local = "1.2.3.7", server = "1.3.3.9", strategy = 1, kind = AssetBundleManager.UpdateKind.ResourceUpdate, after = "1.3.3.7" },
                new { local = "1.2.3.7", server = "1.2.4.0", strategy = 0, kind = AssetBundleManager.UpdateKind.PackageUpdate, after = "1.2.3.7" },
                new { local = "1.2.3.7", server = "1.2.4.0", strategy = 2, kind = AssetBundleManager.UpdateKind.ResourceUpdate, after = "1.2.3.7" },
                new { local = (string)null, server = "1.2.4.0", strategy = 0, kind = AssetBundleManager.UpdateKind.PackageUpdate, after = (string)null },
                new { local = (string)null, server = "1.2.4.0", strategy = 1, kind = AssetBundleManager.UpdateKind.ResourceUpdate, after = "1.2.0.0" },
                new { local = "1.2.x.7", server = "1.2.4.0", strategy = 1, kind = AssetBundleManager.UpdateKind.ResourceUpdate, after = "1.2.0.0" },
                new { local = "1.2.3", server = "1.2.4.0", strategy = 1, kind = AssetBundleManager.UpdateKind.ResourceUpdate, after = "1.2.0.0" },
                new { local = "1.2.3.7", server = "1.2.4", strategy = 1, kind = AssetBundleManager.UpdateKind.Refused, after = "1.2.3.7" },
                new { local = "1.2.3.7", server = "1.2.four.0", strategy = 0, kind = AssetBundleManager.UpdateKind.Refused, after = "1.2.3.7" },
            };
            foreach (var c in cases)
            {
                string label = (c.local ?? "none") + " / " + c.server + " / " + c.strategy;
                File.Delete(storage.PathOf(LocalResourceStore.VersionFileName));
                if (c.local != null)
                    storage.Write(LocalResourceStore.VersionFileName, c.local + "\n");
                Configure(c.server);
                StoragePaths.updateStrategy = c.strategy;
                manager.CheckForUpdates();
                Assert.AreEqual(c.kind, manager.startedUpdate, label);
                Assert.AreEqual(c.after, LocalVersion(), label);
                Assert.AreEqual(c.kind != AssetBundleManager.UpdateKind.Refused, manager.updateInProgress, label);
                Assert.AreEqual(0, handOvers, label);
                DropManager();
                MakeManager();
            }
        }

        [Test]
        public void WithBothSwitchesOnResourcesAreReadyAtOnce()
        {
            SetSwitches(1, 1);
            Configure("1.2.4.7");
            manager.CheckForUpdates();
            Assert.AreEqual(AssetBundleManager.UpdateKind.ReadyAtOnce, manager.startedUpdate);
            Assert.AreEqual(1, handOvers);
            Assert.IsTrue(manager.ready);
            Assert.AreEqual(1.0f, manager.progress);
            EngineFrames.Run();
            CollectionAssert.IsEmpty(server.Requests, "nothing is downloaded");
        }

        [Test]
        public void AVersionPartIsReplacedAndWritten()
        {
            Assert.AreEqual("1.2.3.8", manager.UpdateVersionPart("1.2.3.4", "5.6.7.8", 3));
            Assert.AreEqual("1.2.3.8", LocalVersion());
            Assert.AreEqual("1.6.3.4", manager.UpdateVersionPart("1.2.3.4", "5.6.7.8", 1));
            Assert.AreEqual("1.2.3.4", manager.UpdateVersionPart("1.2.3.4", "5.6", 3), "no version: unchanged");
            Assert.AreEqual("1.6.3.4", LocalVersion(), "and nothing written");
        }

        [Test]
        public void RecordingAKnownHashChangesItsLineOnly()
        {
            storage.Write(LocalResourceStore.HashListFileName, "x$1\ny$2\nz$3\n");
            manager.ReadLocalHashes();
            manager.RecordHash("y", "9");
            manager.RecordHash("w", "4");
            Assert.AreEqual("x$1\ny$9\nz$3\nw$4\n", storage.Read(LocalResourceStore.HashListFileName));
            Assert.AreEqual("9", manager.LocalHashes["y"]);
        }

        [Test]
        public void ATextMapKeepsTheLaterLineOfARepeatedName()
        {
            var map = new Dictionary<string, string>();
            File.WriteAllBytes(storage.PathOf("repeats.tarnu3d"), UpdateServer.UpdateBundle("repeats.tarnu3d"));
            Assert.IsTrue(manager.LoadTextMapFromBundle(EngineFrames.OpenBundle(storage.PathOf("repeats.tarnu3d")), map));
            CollectionAssert.AreEquivalent(new Dictionary<string, string> { { "x", "3" }, { "y", "2" } }, map);
        }

        [Test]
        public void AnUnchangedListDownloadsNothingAndTakesAFramePerEntry()
        {
            storage.Write(LocalResourceStore.VersionFileName, "1.2.3.7\n");
            StoreLocally(UpdateServer.ListedStamps());
            var shown = new List<string>();
            manager.StartCoroutine_Auto(manager.MakeResourceUpdate());
            Assert.IsTrue(EngineFrames.RunUntil(() =>
            {
                if (shown.Count == 0 || shown[shown.Count - 1] != manager.statusText)
                    shown.Add(manager.statusText);
                return manager.bundlesLoaded || manager.updateFailed;
            }));
            Assert.IsFalse(manager.updateFailed, Logged());
            CollectionAssert.IsEmpty(BundleRequests());
            string[] verifying = Enumerable.Range(1, 4).Select(i => StartupTexts.Counted(StartupTexts.Verifying, i, 4)).ToArray();
            int first = shown.IndexOf(verifying[0]);
            Assert.GreaterOrEqual(first, 0, string.Join(" | ", shown));
            CollectionAssert.AreEqual(verifying, shown.GetRange(first, 4), "one frame each");
            Assert.AreEqual("1.2.4.7", LocalVersion());
            Assert.AreEqual(0, handOvers, "the version file routine has not run");
        }

        [Test]
        public void NewAndChangedBundlesAreStoredAndTheResidentOneStaysLoaded()
        {
            storage.Write(LocalResourceStore.VersionFileName, "1.2.3.7\n");
            Dictionary<string, string> stamps = UpdateServer.ListedStamps();
            string bStamp = stamps[B];
            stamps[B] = "0123";
            stamps.Remove(Common);
            StoreLocally(stamps);
            storage.Write("bundles/b.tarnu3d", "old b");
            Assert.IsTrue(RunUpdate(() => manager.bundlesLoaded), Logged());
            CollectionAssert.AreEquivalent(new[] { "/upd/bundles/b.tarnu3d", "/upd/bundles/ui/common.tarnu3d" }, BundleRequests());
            CollectionAssert.AreEqual(UpdateServer.KitBundle("b.tarnu3d"), File.ReadAllBytes(storage.PathOf("bundles/b.tarnu3d")));
            CollectionAssert.AreEqual(UpdateServer.KitBundle("b.tarnu3d"), File.ReadAllBytes(storage.PathOf("bundles/ui/common.tarnu3d")));
            Dictionary<string, string> list = manager.store.ReadHashList();
            Assert.AreEqual(bStamp, list[B]);
            Assert.AreEqual(bStamp, list[Common]);
            Assert.AreEqual(4, list.Count);
            AssetBundle common = manager.GetLoadedBundle(Common, false);
            Assert.IsNotNull(common, "the resident bundle stays loaded");
            Assert.AreEqual("kit text from bundle b", ((TextAsset)common.mainAsset).text);
            Assert.IsFalse(manager.HasBundle(B));
            Assert.AreEqual("1.2.4.7", LocalVersion());
            Assert.AreEqual("from the data bundle", ((TextAsset)Singleton<AssetSource>.instance.bundle.LoadByName("config/updated")).text,
                            "the local data bundle is handed to the asset source");
        }

        [Test]
        public void ATamperedBundleIsRefusedAndTheVersionIsNotSaved()
        {
            storage.Write(LocalResourceStore.VersionFileName, "1.2.3.7\n");
            Dictionary<string, string> stamps = UpdateServer.ListedStamps();
            stamps[B] = "0123";
            StoreLocally(stamps);
            server.Serve("/upd/bundles/b.tarnu3d", UpdateServer.Response("200 OK", UpdateServer.KitBundle("c.tarnu3d")));
            manager.updateInProgress = true;
            Assert.IsFalse(RunUpdate(() => manager.bundlesLoaded));
            Assert.IsTrue(manager.updateFailed);
            Assert.IsFalse(manager.updateInProgress);
            Assert.AreEqual(StartupTexts.NetworkError, manager.statusText);
            Assert.IsFalse(File.Exists(storage.PathOf("bundles/b.tarnu3d")));
            Assert.AreEqual("0123", manager.store.ReadHashList()[B]);
            Assert.AreEqual("1.2.3.7", LocalVersion());
            Assert.IsTrue(storage.logged.Any(line => line.Contains("does not match its stamp")), string.Join("\n", storage.logged));
        }

        [Test]
        public void ANameThatLeavesTheStorageIsRefused()
        {
            storage.Write(LocalResourceStore.VersionFileName, "1.2.3.7\n");
            StoreLocally(new Dictionary<string, string>());
            server.Serve("/upd/filelist.tarnu3d", UpdateServer.Response("200 OK", UpdateServer.UpdateBundle("evillist.tarnu3d")));
            Assert.IsFalse(RunUpdate(() => manager.bundlesLoaded));
            CollectionAssert.IsEmpty(BundleRequests().Concat(server.Paths().Where(path => path.Contains("evil"))));
            Assert.IsFalse(File.Exists(storage.PathOf("../evil.tarnu3d")));
            Assert.AreEqual("1.2.3.7", LocalVersion());
        }

        [Test]
        public void OnlyHttpsAddressesOfTheUpdateHostAreFetched()
        {
            string host = server.Url("/");
            var cases = new[]
            {
                new { address = server.Url("/upd/x"), allowed = true },
                new { address = host.Replace("https://", "http://") + "upd/x", allowed = false },
                new { address = host.Replace("127.0.0.1", "localhost") + "upd/x", allowed = false },
                new { address = host.Replace("https://", "https://user:pw@") + "upd/x", allowed = false },
                new { address = "file:///etc/passwd", allowed = false },
            };
            foreach (var c in cases)
                Assert.AreEqual(c.allowed, BootstrapAddresses.IsAllowed(c.address), c.address);
            StoragePaths.updateAddress = server.Url("/version.xml").Replace("https://", "http://");
            Assert.IsFalse(BootstrapAddresses.IsAllowed(server.Url("/upd/x")), "a plain version address allows nothing");

            StoragePaths.updateAddress = server.Url("/version.xml");
            storage.Write(LocalResourceStore.VersionFileName, "1.2.3.7\n");
            StoreLocally(UpdateServer.ListedStamps());
            server.announcedBase = host.Replace("https://", "http://") + "upd/";
            Assert.IsFalse(RunUpdate(() => manager.bundlesLoaded));
            CollectionAssert.AreEqual(new[] { "/version.xml" }, server.Paths(), "the announced plain base is refused");
        }

        [Test]
        public void ADownloadStalledForMoreThanFifteenSecondsFailsAndDoesNotHandOver()
        {
            storage.Write(LocalResourceStore.VersionFileName, "1.2.3.7\n");
            Dictionary<string, string> stamps = UpdateServer.ListedStamps();
            stamps[B] = "0123";
            StoreLocally(stamps);
            server.ServeStalling("/upd/bundles/b.tarnu3d", UpdateServer.KitBundle("b.tarnu3d"), 0.4);
            manager.versionLoaded = true;
            manager.StartCoroutine_Auto(manager.MakeResourceUpdate());
            string updatingB = StartupTexts.Counted(StartupTexts.Updating, 2, 4);
            Assert.IsTrue(EngineFrames.RunUntil(() => manager.statusText == updatingB), Logged());
            KitClock.Start();
            // The first piece arrives in real time while game time stands.
            Assert.IsTrue(EngineFrames.RunUntil(() => server.Paths().Contains("/upd/bundles/b.tarnu3d")));
            for (int i = 0; i < 100; i++)
            {
                EngineFrames.Run();
                System.Threading.Thread.Sleep(5);
            }
            const float step = 0.25f;
            for (int frame = 0; frame < 14 / step; frame++)
            {
                KitClock.Advance(step);
                EngineFrames.Run();
            }
            Assert.IsFalse(manager.updateFailed, "14 s stalled");
            for (int frame = 0; frame < 3 / step && !manager.updateFailed; frame++)
            {
                KitClock.Advance(step);
                EngineFrames.Run();
            }
            Assert.IsTrue(manager.updateFailed, "17 s stalled");
            Assert.AreEqual(StartupTexts.NetworkError, manager.statusText);
            Assert.IsFalse(File.Exists(storage.PathOf("bundles/b.tarnu3d")));
            Assert.AreEqual("1.2.3.7", LocalVersion());
            Assert.AreEqual(0, handOvers);
        }

        [Test]
        public void TheStallTimeOutCountsOnlyFramesWithoutProgress()
        {
            var watch = new StallWatch();
            Assert.IsFalse(watch.Step(0.4f, 0.25f));
            bool stalled = false;
            for (int frame = 0; frame < 64 && !stalled; frame++)
                stalled = watch.Step(0.4f, 0.25f);
            Assert.IsTrue(stalled, "0.4 then 16 s without progress");

            watch.Reset();
            float progress = 0f;
            for (int frame = 0; frame < 2000; frame++)
            {
                if (frame % 59 == 0)
                    progress += 0.0001f;
                Assert.IsFalse(watch.Step(progress, 0.25f), "moving every 14.75 s, frame " + frame);
            }
        }

        [Test]
        public void TheHandOverHappensOnceInEitherOrder()
        {
            StoreLocally(UpdateServer.ListedStamps());
            foreach (bool versionFirst in new[] { true, false })
            {
                IEnumeratorPair(versionFirst);
                Assert.AreEqual(1, handOvers, versionFirst ? "version file first" : "local bundles first");
                Assert.IsFalse(manager.updateInProgress);
                DropManager();
                MakeManager();
                manager.ReadLocalHashes();
            }
        }

        // Runs the version file routine and the local load one after the other, then both again.
        void IEnumeratorPair(bool versionFirst)
        {
            manager.updateInProgress = true;
            for (int round = 0; round < 2; round++)
                foreach (bool version in versionFirst ? new[] { true, false } : new[] { false, true })
                {
                    if (version)
                    {
                        manager.versionLoaded = false;
                        manager.StartCoroutine_Auto(manager.MakeStartupCoroutine());
                        Assert.IsTrue(EngineFrames.RunUntil(() => manager.versionLoaded || manager.updateFailed), Logged());
                    }
                    else
                    {
                        manager.bundlesLoaded = false;
                        manager.StartFollowUp();
                        Assert.IsTrue(EngineFrames.RunUntil(() => manager.bundlesLoaded || manager.updateFailed), Logged());
                    }
                    Assert.IsFalse(manager.updateFailed, Logged());
                    Assert.AreEqual(round == 0 && version == versionFirst ? 0 : 1, handOvers);
                }
            Assert.AreEqual(7, manager.startupSetting, "the version file's setting");
        }

        [Test]
        public void AMalformedDependencyDocumentFailsTheUpdateVisibly()
        {
            StoreLocally(UpdateServer.ListedStamps());
            File.WriteAllBytes(storage.PathOf(BootstrapAddresses.IndexBundleName), UpdateServer.UpdateBundle("badindex.tarnu3d"));
            manager.updateInProgress = true;
            manager.StartFollowUp();
            Assert.IsTrue(EngineFrames.RunUntil(() => manager.updateFailed), Logged());
            Assert.IsFalse(manager.updateInProgress);
            Assert.AreEqual(StartupTexts.IndexError, manager.statusText);
            Assert.IsFalse(manager.bundlesLoaded);
            manager.RetryUpdate();
            Assert.IsTrue(manager.updateInProgress);
            Assert.IsFalse(manager.updateFailed);
        }

        [Test]
        public void AParallelDownloadSavesTheVersionOnlyWhenEveryFileArrived()
        {
            foreach (bool oneMissing in new[] { true, false })
            {
                string label = oneMissing ? "a file missing" : "every file there";
                File.Delete(storage.PathOf(LocalResourceStore.VersionFileName));
                storage.Write(LocalResourceStore.HashListFileName, "");
                manager.ReadLocalHashes();
                if (oneMissing)
                    server.Serve("/full/bundles/c.tarnu3d", UpdateServer.Response("404 Not Found", new byte[1]));
                else
                    server.Serve("/full/bundles/c.tarnu3d", UpdateServer.Response("200 OK", UpdateServer.KitBundle("c.tarnu3d")));
                manager.downloadWorkerCount = 3;
                manager.StartCoroutine_Auto(manager.MakeTaskCoroutineA("1.2.4.7"));
                Assert.IsTrue(EngineFrames.RunUntil(() => manager.taskRecords.Count == 3 && manager.AllDownloadsFinished()), label + Logged());
                manager.StartCoroutine_Auto(manager.MakeTaskCoroutineC());
                Assert.IsTrue(EngineFrames.RunUntil(() => manager.updateFailed || manager.startedUpdate == AssetBundleManager.UpdateKind.ResourceUpdate), label);
                Assert.AreEqual(oneMissing, manager.updateFailed, label + Logged());
                Assert.AreEqual(oneMissing ? null : "1.2.4.7", LocalVersion(), label);
                Assert.AreEqual(oneMissing ? 3 : 4, manager.store.ReadHashList().Count, label + ": only the files that arrived are listed");
                DropManager();
                MakeManager();
            }
        }

        [Test]
        public void AFirstStartDownloadsEverythingAndHandsOverOnce()
        {
            Configure("1.2.4.7");
            StoragePaths.updateStrategy = 0;
            manager.CheckForUpdates();
            Assert.AreEqual(AssetBundleManager.UpdateKind.PackageUpdate, manager.startedUpdate);
            Assert.IsTrue(EngineFrames.RunUntil(() => handOvers > 0 || manager.updateFailed, 30), Logged());
            Assert.IsFalse(manager.updateFailed, Logged());
            for (int i = 0; i < 10; i++)
                EngineFrames.Run();
            Assert.AreEqual(1, handOvers);
            Assert.IsFalse(manager.updateInProgress);
            Assert.AreEqual("1.2.4.7", LocalVersion());
            CollectionAssert.AreEquivalent(UpdateServer.ListedStamps(), manager.store.ReadHashList());
            CollectionAssert.AreEquivalent(new[] { "/full/bundles/a.tarnu3d", "/full/bundles/b.tarnu3d", "/full/bundles/c.tarnu3d", "/full/bundles/ui/common.tarnu3d" },
                                           BundleRequests());
            CollectionAssert.AreEqual(UpdateServer.UpdateBundle("data.tarnu3d"), File.ReadAllBytes(storage.PathOf(BootstrapAddresses.DataBundleName)));
            CollectionAssert.AreEqual(new[] { AssetBundleManager.BundleKey("a") }, AssetDependencyMap.Instance.GetDependencies(AssetBundleManager.BundleKey("c")),
                                      "the index bundle's tree is applied");
        }
    }
}
