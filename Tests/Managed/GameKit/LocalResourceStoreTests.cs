using System.IO;
using System.Linq;
using GameScripts.Assets;
using GameScripts.Config;
using NUnit.Framework;
using TarnuEngine;

namespace GameKitTests
{
    [TestFixture]
    public class LocalResourceStoreTests
    {
        KitStorage storage;
        LocalResourceStore store;

        [SetUp]
        public void OpenStore()
        {
            storage = new KitStorage();
            Assert.IsFalse(Directory.Exists(storage.root));
            store = new LocalResourceStore();
            Assert.IsTrue(Directory.Exists(storage.root), "the store makes its folder");
        }

        [TearDown]
        public void RemoveStorage() { storage.Dispose(); }

        [Test]
        public void TheStoragePathsComeFromTheirSettingsText()
        {
            new StoragePaths();
            Assert.AreEqual(Application.persistentDataPath + "/kit/", StoragePaths.storageRoot, "a root without its last '/' gets one");
            Assert.AreEqual("file://" + Application.dataPath + "/Raw/", StoragePaths.builtInDataAddress);
            Assert.AreEqual("http://127.0.0.1:9/files/", StoragePaths.updateAddress);
            Assert.AreEqual(2, StoragePaths.updateStrategy);
            new StoragePaths(new KeyValueConfig());
            Assert.AreEqual(Application.persistentDataPath + "/", StoragePaths.storageRoot);
            Assert.AreEqual("", StoragePaths.updateAddress);
            Assert.AreEqual(0, StoragePaths.updateStrategy, "an absent strategy is 0");
        }

        [TestCase(null, false)]
        [TestCase("", false)]
        [TestCase("\n1.0.0.1\n", false)]
        [TestCase("1.0.3.7", true)]
        [TestCase("1.0.3.7\r\nmore\n", true)]
        public void AVersionNeedsAFirstLine(string text, bool usable)
        {
            if (text != null)
                storage.Write(LocalResourceStore.VersionFileName, text);
            Assert.AreEqual(usable, store.HasVersion());
            Assert.AreEqual(usable ? "1.0.3.7" : null, store.ReadVersion());
        }

        [Test]
        public void WriteVersionReplacesTheFileAndLogsIt()
        {
            storage.Write(LocalResourceStore.VersionFileName, "1.0.0.0\nold second line\n");
            store.WriteVersion("1.0.2.5");
            Assert.AreEqual("1.0.2.5\n", storage.Read(LocalResourceStore.VersionFileName));
            Assert.AreEqual("1.0.2.5", store.ReadVersion());
            CollectionAssert.Contains(storage.logged, "Local resource version 1.0.2.5");
            Assert.IsFalse(File.Exists(storage.PathOf(LocalResourceStore.VersionFileName + LocalResourceStore.TemporarySuffix)));
        }

        [Test]
        public void TheHashListIsMadeOnFirstReadAndGrowsByLines()
        {
            CollectionAssert.IsEmpty(store.ReadHashList());
            Assert.IsTrue(File.Exists(storage.PathOf(LocalResourceStore.HashListFileName)), "a fresh installation gets an empty list");
            store.AppendHash("bundles/a.tarnu3d", "aa11");
            store.AppendHash("bundles/b.tarnu3d", "bb22");
            File.AppendAllText(storage.PathOf(LocalResourceStore.HashListFileName), "no separator\n");
            Assert.AreEqual("bundles/a.tarnu3d$aa11\nbundles/b.tarnu3d$bb22\nno separator\n", storage.Read(LocalResourceStore.HashListFileName));
            var hashes = store.ReadHashList();
            Assert.AreEqual(2, hashes.Count, "lines without '$' are skipped");
            Assert.AreEqual("bb22", hashes["bundles/b.tarnu3d"]);
        }

        [Test]
        public void ReplaceHashChangesOnlyTheMatchingLine()
        {
            storage.Write(LocalResourceStore.HashListFileName, "a$1\nab$2\nb$3\n");
            store.ReplaceHash("a", "9");
            Assert.AreEqual("a$9\nab$2\nb$3\n", storage.Read(LocalResourceStore.HashListFileName));
            store.ReplaceHash("missing", "7");
            Assert.AreEqual("a$9\nab$2\nb$3\n", storage.Read(LocalResourceStore.HashListFileName), "a name without a line is not added");
        }

        [Test]
        public void AnInterruptedRewriteKeepsTheOldFile()
        {
            storage.Write(LocalResourceStore.VersionFileName, "1.0.0.1\n");
            storage.Write(LocalResourceStore.HashListFileName, "a$1\nb$2\n");
            // The temporary file cannot be written: the rewrite stops before it would replace anything.
            Directory.CreateDirectory(storage.PathOf(LocalResourceStore.VersionFileName + LocalResourceStore.TemporarySuffix));
            Directory.CreateDirectory(storage.PathOf(LocalResourceStore.HashListFileName + LocalResourceStore.TemporarySuffix));
            Assert.Catch(() => store.WriteVersion("2.0.0.0"), "the platform's error reaches the caller");
            Assert.Catch(() => store.ReplaceHash("a", "9"));
            Assert.AreEqual("1.0.0.1", store.ReadVersion());
            Assert.AreEqual("a$1\nb$2\n", storage.Read(LocalResourceStore.HashListFileName));
        }

        [TestCase("../x")]
        [TestCase("/etc/passwd")]
        [TestCase("a/../../b")]
        [TestCase("ok/..")]
        [TestCase("with space.tarnu3d")]
        [TestCase("tab\there")]
        [TestCase("")]
        [TestCase(null)]
        public void ANameOutsideTheRulesIsRefused(string name)
        {
            string outside = Application.persistentDataPath + "/kit-outside-" + System.Guid.NewGuid().ToString("N");
            File.WriteAllText(outside, "kept");
            try
            {
                Assert.IsFalse(store.WriteFile(new byte[] { 1 }, name));
                Assert.IsNull(store.OpenLocalFile(name));
                store.DeleteFile(name);
                Assert.AreEqual(3, storage.logged.Count(line => line.StartsWith("The local file name ") && line.Contains(" is refused: ")));
                Assert.IsFalse(storage.logged.Any(line => line.Contains("\t")), "control characters are not logged");
                CollectionAssert.IsEmpty(Directory.GetFileSystemEntries(storage.root), "nothing is written");
                Assert.AreEqual("kept", File.ReadAllText(outside));
            }
            finally
            {
                File.Delete(outside);
            }
        }

        [Test]
        public void RelativeNamesAreWrittenOpenedAndDeleted()
        {
            Assert.IsTrue(store.WriteFile(new byte[] { 1, 2, 3 }, "ok/name.bundle"));
            Assert.IsTrue(store.WriteFile(new byte[] { 4 }, "bundles\\deep\\b.tarnu3d"), "back slashes are folders");
            Assert.IsTrue(store.WriteFile(new byte[] { 7, 8 }, "ok/name.bundle"), "a second write replaces the file");
            CollectionAssert.AreEqual(new byte[] { 7, 8 }, File.ReadAllBytes(storage.PathOf("ok/name.bundle")));
            Assert.IsTrue(store.FileExists("bundles/deep/b.tarnu3d"));

            using (WWW download = store.OpenLocalFile("ok/name.bundle"))
            {
                Assert.IsTrue(EngineFrames.RunUntil(() => download.isDone));
                Assert.IsNull(download.error);
                CollectionAssert.AreEqual(new byte[] { 7, 8 }, download.bytes);
            }

            store.DeleteFile("bundles/deep/b" + AssetBundleManager.BundleKeySuffix);
            Assert.IsFalse(store.FileExists("bundles/deep/b.tarnu3d"), "the key's bundle file is deleted");
            store.DeleteFile("bundles/deep/b" + AssetBundleManager.BundleKeySuffix);
            Assert.IsTrue(store.FileExists("ok/name.bundle"));
            CollectionAssert.IsEmpty(storage.logged.Where(line => line.Contains("refused")));
        }
    }
}
