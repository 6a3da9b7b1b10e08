// The workbench's tips on the pixel camera (one unit per pixel, the world origin at screen point
// (128, 128)): the closer's rectangle hanging from the tip's corner, which touches close it, the
// material tip of the sample sized to its lines, and the kind item shelf with its tip.
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.Screens;
using GameScripts.Screens.Items;
using GameScripts.Screens.Workbench;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class WorkbenchTipTests
    {
        ItemBench bench;
        TouchOutsideCloser closer;
        GameObject tip;

        // The background (20, 10) under a root scaled 2 is 40 x 20 pixels hanging from the corner at
        // world (10, 0): screen x from 138 to 178, y from 108 to 128.
        [SetUp]
        public void Open()
        {
            bench = new ItemBench();
            Camera camera = SurfacePixels.AddPixelCamera(bench.Child("interface camera"));
            GameObject scaled = bench.Child("scaled root");
            scaled.transform.LocalScaleSetter(new Vector3(2f, 2f, 1f));
            tip = bench.Child("tip");
            GameObject corner = UIKitTools.AddChild(tip);
            corner.transform.PositionSetter(new Vector3(10f, 0f, 0f));
            GameObject background = UIKitTools.AddChild(tip);
            background.transform.LocalScaleSetter(new Vector3(20f, 10f, 1f));
            closer = tip.AddComponentOfType<TouchOutsideCloser>();
            closer.tipRoot = tip;
            closer.backgroundObject = background;
            closer.cornerAnchor = corner.transform;
            closer.Configure(scaled.transform, camera);
        }

        [TearDown]
        public void Close()
        {
            ScriptedInput.ReleaseAll();
            bench.Dispose();
        }

        [TestCase(138f, 120f, true)]
        [TestCase(137.9f, 120f, false)]
        [TestCase(177.9f, 120f, true)]
        [TestCase(178f, 120f, false)]
        [TestCase(150f, 108f, true)]
        [TestCase(150f, 107.9f, false)]
        [TestCase(150f, 128f, false)]
        public void TheLeftAndTopEdgesAreInsideTheRightAndBottomOutside(float x, float y, bool inside)
        {
            Assert.AreEqual(inside, closer.Contains(x, y));
        }

        [Test]
        public void OnlyANewFirstTouchOutsideClosesAndNeitherTheBlockerNorAHoldLets()
        {
            var inside = new Vector3(150f, 120f, 0f);
            var outside = new Vector3(30f, 30f, 0f);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, inside);
            ScriptedInput.Frame();
            ScriptedInput.TouchAt(0, ScriptedInput.TouchMoved, outside);
            ScriptedInput.TouchAt(1, ScriptedInput.TouchBegan, outside);
            ScriptedInput.Frame();
            Assert.IsTrue(tip != null, "a touch that began inside and a second finger keep the tip");
            ScriptedInput.ReleaseAll();
            ScriptedInput.Frame();

            GameObject blocker = bench.Child(ScreenNames.PopupBlocker);
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, outside);
            ScriptedInput.Frame();
            ScriptedInput.ReleaseAll();
            ScriptedInput.Frame();
            blocker.SetActiveRecursively(false);
            closer.holdOpen = blocker;
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, outside);
            ScriptedInput.Frame();
            ScriptedInput.ReleaseAll();
            ScriptedInput.Frame();
            Assert.IsTrue(tip != null, "blocked, then held open");

            closer.holdOpen = null;
            ScriptedInput.TouchAt(0, ScriptedInput.TouchBegan, outside);
            ScriptedInput.Frame();
            ScriptedInput.Frame();
            Assert.IsTrue(tip == null, "destroyed by the new touch outside");
        }

        [Test]
        public void TheSampleMaterialTipIsSizedToItsLines()
        {
            var view = bench.Child("material").AddComponentOfType<MaterialItemView>();
            view.tipSpawner = bench.Child("spawner").AddComponentOfType<TipPopupSpawner>();
            view.tipSpawner.tipPrefab = ScreenResources.LoadPrefab("ui/workbench/material tip");
            view.SetItemId(6001);
            StringAssert.Contains("Iron Ore", view.nameText);
            Assert.AreEqual("Used to make equipment.", view.descriptionText);
            view.SetItemId(999999);
            StringAssert.Contains("Iron Ore", view.nameText, "an id without a row keeps the texts");
            view.descriptionText = "one\ntwo\nthree";
            view.OnPress();
            Assert.AreEqual(999999, view.GameObjectGetter().SearchComponentInChildren<TipValueHolder>().value);
            Assert.AreEqual(21f * 4 + 10 + 73, view.tipSpawner.background.LocalScaleGetter().y, "1 + 3 lines: 94 high, with the margins");
            Assert.AreEqual("one\ntwo\nthree", view.descriptionLabel.GetText());
        }

        [Test]
        public void TheShelfShowsContainerTwosGemsAndPutsTheTipBesideAPressedSlot()
        {
            ItemBench.Put(2, 0, ItemBench.Item(6001, 3, 1));
            ItemBench.Put(2, 1, ItemBench.Item(2001, 1, 2));
            ItemBench.Put(2, 2, ItemBench.Item(2002, 1, 3));
            GameObject shelfObject = bench.Child("shelf");
            shelfObject.SetActive(false);
            var shelf = shelfObject.AddComponentOfType<KindItemShelf>();
            shelf.slotRoot = bench.Child("slots");
            for (int i = 0; i < 3; i++)
                UIKitTools.AddChild(shelf.slotRoot).AddComponentOfType<ItemSlot>();
            shelf.CollectSlots();
            shelf.Fill();
            Assert.AreEqual(2001, shelf.itemSlots[0].GetData().GetId());
            Assert.AreEqual(2002, shelf.itemSlots[1].GetData().GetId());
            Assert.IsNull(shelf.itemSlots[2].GetData());
            ItemBench.Put(2, 1, null);
            shelf.Fill();
            Assert.AreEqual(2002, shelf.itemSlots[0].GetData().GetId());
            Assert.IsNull(shelf.itemSlots[1].GetData(), "a gem no longer held leaves its slot");

            shelfObject.SetActive(true);
            Assert.AreEqual(2002, shelf.itemSlots[0].GetData().GetId(), "filled again as it comes up");
            GameScripts.GameState.GameEventHub.RaiseItemTip(shelf.itemSlots[0].GameObjectGetter(), shelf.itemSlots[0].GetData(), Vector3.Zero, 20f);
            Assert.IsNull(shelf.tipObject, "no tip object: nothing happens");
            shelf.tipObject = bench.Child("shared tip");
            shelf.tipObject.SetActive(false);
            shelf.tipObject.AddComponentOfType<TipAnchor>();
            shelf.itemSlots[0].ShowTip();
            Assert.AreSame(shelf.itemSlots[0].TransformGetter(), shelf.tipObject.transform.parent);
            Assert.IsTrue(shelf.tipObject.activeSelf);
            Assert.AreSame(shelf.TransformGetter(), shelf.tipObject.GetComponent<TipAnchor>().owner);
        }
    }
}
