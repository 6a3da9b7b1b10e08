// The bar registry of the sample prefab on the bench: bars made per actor id from the usual and the
// alternate prefab and stacked at the row offsets, the preloaded pair, hiding and clearing.
using GameScreenBench;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class PlayerBarRegistryTests
    {
        public const string RegistryPrefab = "battle/ui/overhead bars";

        ScreenBench bench;
        PlayerBarRegistry registry;

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            registry = OverheadBarTests.Spawn<PlayerBarRegistry>(bench, RegistryPrefab);
        }

        [TearDown] public void Close() { bench.Dispose(); }

        [TestCase(0L)]
        [TestCase(-4L)]
        public void AnIdOfZeroOrBelowMakesNoBar(long id)
        {
            Assert.IsNull(registry.Create(false, id, "Fixture", 3, 1f));
            Assert.AreEqual(0, registry.created);
            Assert.AreEqual(0, registry.TransformGetter().childCount);
        }

        [Test]
        public void ASecondBarForAnIdIsRefusedAndTheFirstKept()
        {
            UIPlayerData_kx first = registry.Create(false, 5000, "Fixture", 3, 0.6f);
            Assert.IsNull(registry.Create(true, 5000, "Other", 4, 1f));
            Assert.AreSame(first, registry.LookupByLongKey(5000));
            Assert.AreEqual(1, registry.GetBars().Count);
            Assert.AreEqual("Lv.3 Fixture", first.nameLabel.GetText());
            Assert.AreEqual(0.6f, first.lastSecondValue);
            Assert.IsFalse(first.marker.GameObjectGetter().active);
        }

        [Test]
        public void BarsTakeTheRowOffsetsInOrderThenThePrefabsOwnPlace()
        {
            Vector3 own = ((GameObject)Resources.LoadByPath(OverheadBarTests.BarPrefab)).transform.LocalPositionGetter();
            float[] ys = { 40f, 20f };
            for (int i = 0; i < 3; ++i)
            {
                Transform placed = registry.Create(false, 10 + i, "", 1, 1f).TransformGetter();
                Assert.AreSame(registry.TransformGetter(), placed.parent);
                Vector3 expected = i < ys.Length ? new Vector3(0f, ys[i], own.z) : own;
                Assert.AreEqual(expected, placed.LocalPositionGetter(), "bar " + i);
            }
            Assert.AreEqual(new Vector3(12f, -60f, 0f), own);
            Assert.AreEqual(3, registry.created);
        }

        [Test]
        public void ResetLayoutStacksTheShownBarsAgainAndTheNextBarTakesTheRowAfterThem()
        {
            Vector3 own = ((GameObject)Resources.LoadByPath(OverheadBarTests.BarPrefab)).transform.LocalPositionGetter();
            UIPlayerData_kx first = registry.Create(false, 10, "", 1, 1f), second = registry.Create(false, 11, "", 1, 1f);
            UIPlayerData_kx third = registry.Create(false, 12, "", 1, 1f);
            first.SetVisible(false);
            registry.ResetLayout();
            Assert.AreEqual(new Vector3(0f, 40f, own.z), second.TransformGetter().LocalPositionGetter());
            Assert.AreEqual(new Vector3(0f, 20f, own.z), third.TransformGetter().LocalPositionGetter());
            Assert.AreEqual(new Vector3(0f, 40f, own.z), first.TransformGetter().LocalPositionGetter(), "a hidden bar stays");
            Assert.AreEqual(2, registry.created);
            first.SetVisible(true);
            third.SetVisible(false);
            registry.ResetLayout();
            Assert.AreEqual(new Vector3(0f, 20f, own.z), second.TransformGetter().LocalPositionGetter());
            Assert.AreEqual(own, registry.Create(false, 13, "", 1, 1f).TransformGetter().LocalPositionGetter(), "past the rows");
        }

        [Test]
        public void TheAlternatePrefabServesWhenAskedForOrWhenTheUsualOneIsMissing()
        {
            Assert.IsInstanceOf<TimedPlayerBar>(registry.Create(true, 1, "", 1, 1f));
            Assert.IsNotInstanceOf<TimedPlayerBar>(registry.Create(false, 2, "", 1, 1f));
            registry.mainPrefab = null;
            Assert.IsInstanceOf<TimedPlayerBar>(registry.Create(false, 3, "", 1, 1f));
            registry.altPrefab = null;
            Assert.IsNull(registry.Create(false, 4, "", 1, 1f));
        }

        [Test]
        public void TheMaterialOfTheNthStoredBarGoesToItsPortrait()
        {
            var material = new Material(Shader.Find("UI/Sprite"));
            registry.materials = new[] { null, material };
            UIPlayerData_kx first = registry.Create(false, 1, "", 1, 1f);
            UIPlayerData_kx second = registry.Create(false, 2, "", 1, 1f);
            UIPlayerData_kx third = registry.Create(false, 3, "", 1, 1f);
            Assert.AreSame(material, second.portrait.GetMaterial());
            Assert.AreNotSame(material, first.portrait.GetMaterial());
            Assert.AreNotSame(material, third.portrait.GetMaterial());
        }

        [Test]
        public void PreloadStoresTwoHiddenBarsUnder110And119()
        {
            registry.PreloadBars();
            UIPlayerData_kx usual = registry.LookupByLongKey(110), layered = registry.LookupByLongKey(119);
            Assert.IsNotInstanceOf<TimedPlayerBar>(usual);
            Assert.IsInstanceOf<TimedPlayerBar>(layered);
            Assert.IsFalse(usual.IsVisible() || layered.IsVisible());
            Assert.IsNull(registry.LookupByLongKey(111));
        }

        [Test]
        public void HideAllAndClearAll()
        {
            UIPlayerData_kx bar = registry.Create(false, 7, "", 1, 1f);
            registry.HideAll();
            Assert.IsFalse(bar.IsVisible());
            GameObject barObject = bar.GameObjectGetter(), own = registry.GameObjectGetter();
            registry.ClearAll();
            Assert.IsNull(registry.GetBars());
            Assert.IsNull(registry.mainPrefab);
            Assert.IsNull(registry.LookupByLongKey(7));
            ScriptedInput.Frame();
            Assert.IsTrue(barObject == null && own == null);
        }
    }
}
