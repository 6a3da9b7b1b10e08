using GameScripts;
using GameScripts.Config;
using NUnit.Framework;
using TarnuEngine;

namespace GameKitTests
{
    [TestFixture]
    public class AssetSourceTests
    {
        KitStorage storage;

        [SetUp]
        public void CopyBundles()
        {
            storage = new KitStorage();
            storage.AddBundles();
        }

        [TearDown]
        public void RemoveStorage()
        {
            Singleton<AssetSource>.instance.SetBundle(null);
            Singleton<AssetSourceAlt>.instance.SetBundle(null);
            storage.Dispose();
        }

        static void SetMode(int mode) { Singleton<ResourceModeConfig>.instance.resourceMode = mode; }

        AssetBundle Bundle(string name) { return EngineFrames.OpenBundle(storage.PathOf("bundles/" + name + ".tarnu3d")); }

        static string TextOf(Object asset) { return asset is TextAsset ? ((TextAsset)asset).text : null; }

        [TestCase(1, "kit text from the resources")]
        [TestCase(0, "kit text from bundle a")]
        [TestCase(-1, null)]
        [TestCase(2, null)]
        public void TheResourceModeChoosesTheSource(int mode, string expected)
        {
            var source = new AssetSource();
            SetMode(0);
            Assert.IsNull(source.Load("kit/text"), "no bundle yet");
            source.SetBundle(Bundle("a"));
            SetMode(mode);
            Assert.AreEqual(expected, TextOf(source.Load("kit/text")));
            Assert.IsNull(source.Load("missing"));
            source.SetBundle(null);
        }

        [Test]
        public void ASecondBundleUnloadsTheFirstWithItsObjects()
        {
            SetMode(AssetSource.FromBundle);
            AssetSource source = Singleton<AssetSource>.instance;
            source.SetBundle(Bundle("a"));
            Object first = source.Load("kit/text");
            Assert.AreEqual("kit text from bundle a", TextOf(first));

            AssetBundle bundleB = Bundle("b");
            source.SetBundle(bundleB);
            Assert.IsTrue(first == null, "the first bundle's text is destroyed with it");
            Assert.AreEqual("kit text from bundle b", TextOf(source.Load("kit/text")));

            Singleton<AssetSourceAlt>.instance.SetBundle(Bundle("c"));
            Assert.AreEqual("kit text from bundle c", TextOf(Singleton<AssetSourceAlt>.instance.Load("kit/text")), "the second source keeps its own bundle");
            Assert.AreEqual("kit text from bundle b", TextOf(source.Load("kit/text")));

            source.SetBundle(null);
            Assert.IsTrue(bundleB == null, "handing none unloads the current bundle");
            Assert.IsNull(source.Load("kit/text"));
        }
    }
}
