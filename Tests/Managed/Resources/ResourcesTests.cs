using System;
using System.Linq;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace ResourcesTests
{
    // The resources of Data/mainData.txt beside this file.
    [TestFixture]
    public class ResourcesTests
    {
        static string Text(Object asset) { return asset is TextAsset ? ((TextAsset)asset).text : null; }

        [Test]
        public void ANullTypeRaisesBeforeThePathIsLookedAt()
        {
            foreach (string path in new[] { "ui", "unknown", null })
            {
                NullReferenceException load = Assert.Throws<NullReferenceException>(() => Resources.Load(path, null));
                Assert.AreEqual("(null)", load.Message);
                NullReferenceException loadAll = Assert.Throws<NullReferenceException>(() => Resources.LoadAll(path, null));
                Assert.AreEqual("(null)", loadAll.Message);
            }
        }

        [Test]
        public void LoadTakesTheFirstEntryOfThePathThatMatchesTheType()
        {
            // "shared" holds the game object Hero, then a text asset.
            Assert.AreEqual("shared text", Text(Resources.Load("shared", typeof(TextAsset))));
            Assert.AreEqual("shared text", Text(Resources.Load("ShArEd", typeof(TextAsset))), "paths compare in lower case");
            Assert.AreEqual("Hero", Resources.Load("shared", typeof(Object)).name);
            Assert.AreEqual("Hero", Resources.LoadByPath("SHARED").name);
            Assert.IsNull(Resources.Load("shared", typeof(Camera)), "no entry matches, nor has the game object a camera");
            Assert.IsNull(Resources.Load("shar", typeof(Object)), "a path matches only as a whole");
        }

        [Test]
        public void AGameObjectStandsInForItsComponentOfTheType()
        {
            GameObject hero = (GameObject)Resources.Load("hero", typeof(GameObject));
            Object found = Resources.Load("Hero", typeof(Transform));
            Assert.IsInstanceOf<Transform>(found);
            Assert.AreSame(hero.transform, found);
            CollectionAssert.AreEqual(new Object[] { hero.transform }, Resources.LoadAll("shared", typeof(Component)));
        }

        [Test]
        public void LoadAllTakesThePathAndWhatLiesBelowItAsAFolder()
        {
            string[] texts = Resources.LoadAll("UI", typeof(TextAsset)).Select(Text).ToArray();
            Assert.AreEqual(new[] { "ui text", "ui/a text", "ui/sub/b text" }, texts, "uikit/a is not under ui");
            Assert.AreEqual(new[] { "ui/sub/b text" }, Resources.LoadAll("ui/sub", typeof(TextAsset)).Select(Text).ToArray());
            Assert.IsEmpty(Resources.LoadAll("missing", typeof(Object)));
            Assert.AreEqual(typeof(Object[]), Resources.LoadAll("ui", typeof(TextAsset)).GetType());
        }

        [Test]
        public void AnEmptyPathWalksTheWholeContainerInOrder()
        {
            // Container order is by path; "shared" gives its game object and its text.
            string[] all = Resources.LoadAll("", typeof(Object)).Select(o => o.name).ToArray();
            Assert.AreEqual(new[] { "sample bundle", "Hero", "Hero", "shared text", "ui", "ui a", "ui sub b", "uikit a" }, all);
            Assert.AreEqual(5, Resources.LoadAll("", typeof(TextAsset)).Length);
        }

        [Test]
        public void LoadByPathOfAMissingPathIsNull()
        {
            foreach (string path in new[] { "missing", "", "ui/", "config/clientconfig" })
                Assert.IsNull(Resources.LoadByPath(path), path);
        }

        [Test]
        public void AnUnloadedAssetLeavesMemoryAndLoadsAgainFromItsFile()
        {
            Resources.UnloadAsset(null);
            Object first = Resources.Load("uikit/a", typeof(TextAsset));
            Func<bool> inMemory = () => Resources.FindObjectsOfTypeAll(typeof(TextAsset)).Any(o => o.name == "uikit a");
            Assert.IsTrue(inMemory());
            Resources.UnloadAsset(first);
            Assert.IsFalse(inMemory());
            // The old handle still names the asset in its file.
            Assert.AreEqual("uikit/a text", Text(first));
            Assert.IsTrue(inMemory());
        }

        [Test]
        public void UnloadUnusedAssetsHandsOutAnOperationHandle()
        {
            AsyncOperation operation = Resources.UnloadUnusedAssets();
            Assert.AreEqual(typeof(AsyncOperation), operation.GetType());
        }
    }

    [TestFixture]
    public class AssetBundleTests
    {
        static AssetBundle Bundle() { return (AssetBundle)Resources.Load("bundle", typeof(AssetBundle)); }

        [Test]
        public void TheMainAssetComesWithItsDependencies()
        {
            AssetBundle bundle = Bundle();
            Assert.IsNotNull(bundle);
            Assert.AreEqual("bundle notes", ((TextAsset)bundle.mainAsset).text);
            Assert.IsTrue(Resources.FindObjectsOfTypeAll(typeof(TextAsset)).Any(o => o.name == "notes dependency"));
        }

        [Test]
        public void LoadFindsAssetsByLowerCaseNameAndType()
        {
            AssetBundle bundle = Bundle();
            Assert.AreEqual("bundle notes", ((TextAsset)bundle.Load("NOTES", typeof(TextAsset))).text);
            Assert.AreEqual("Hero", bundle.LoadByName("hero").name);
            Assert.AreSame(((GameObject)bundle.LoadByName("hero")).transform, bundle.Load("hero", typeof(Transform)));
            Assert.IsNull(bundle.Load("notes", typeof(GameObject)));
            Assert.IsNull(bundle.LoadByName("missing"));
            Assert.AreEqual("(null)", Assert.Throws<NullReferenceException>(() => bundle.Load("notes", null)).Message);
            Assert.AreEqual("(null)", Assert.Throws<NullReferenceException>(() => bundle.LoadAll(null)).Message);
        }

        [Test]
        public void LoadAllTakesEveryMatchingAssetInOrder()
        {
            AssetBundle bundle = Bundle();
            Assert.AreEqual(new[] { "notes" }, bundle.LoadAll(typeof(TextAsset)).Select(o => o.name).ToArray());
            Object[] everything = bundle.LoadEverything();
            Assert.AreEqual(typeof(Object[]), everything.GetType());
            Assert.AreEqual("Hero", everything[0].name);
            Assert.AreEqual("notes", everything[everything.Length - 1].name);
        }

        [Test]
        public void ARequestWithoutOperationHasNoBundle()
        {
            Assert.IsNull(new AssetBundleCreateRequest().assetBundle);
        }
    }
}
