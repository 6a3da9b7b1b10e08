// Item icons and item slots on the screen bench: the icon's widget swap, sizes and depth, the stack
// count rule, the locked state, the offer to buy a locked cell (its request reaching the test game
// server) and the pick cells.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Widgets;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class ItemSlotTests
    {
        static Vector3 Scale(Component c) { return c.TransformGetter().LocalScaleGetter(); }

        static ItemIcon NewIcon(ItemBench bench, int spriteDepth)
        {
            GameObject target = bench.Child("icon");
            if (spriteDepth >= 0)
                target.AddComponentOfType<UIImageWidget>().SetDepth(spriteDepth);
            return target.AddComponentOfType<ItemIcon>();
        }

        // A cell: the slot over an icon and a count label below it.
        static T NewSlot<T>(ItemBench bench) where T : ItemSlot
        {
            GameObject cell = bench.Child("cell");
            GameObject iconObject = UIKitTools.AddChild(cell);
            iconObject.AddComponentOfType<ItemIcon>();
            UIKitTools.AddWidget<UITextWidget>(cell);
            return cell.AddComponentOfType<T>();
        }

        [Test]
        public void TheIconIsDrawnAtTheSizeOfItsKind()
        {
            using (var bench = new ItemBench())
            {
                ItemIcon icon = NewIcon(bench, -1);
                foreach (string empty in new[] { "", null })
                {
                    icon.SetIcon(empty);
                    Assert.AreEqual(new Vector3(35, 47, 1), Scale(icon), "empty name: " + (empty == null ? "null" : "\"\""));
                    Assert.AreEqual(ItemIcon.EmptyIconName, icon.iconName);
                }
                icon.SetIcon("item/sword");
                Assert.AreEqual(new Vector3(73, 73, 1), Scale(icon));
                Assert.AreSame(ItemIcon.Materials.GetMaterial("item/sword", null, false), icon.GetComponent<UITextureWidget>().GetMaterial(), "the shared icon material");
                Assert.IsNotNull(icon.GetComponent<UITextureWidget>().GetMainTexture(), "the sample icon texture");
                icon.ShowDefault();
                Assert.AreEqual(new Vector3(35, 47, 1), Scale(icon));
                Assert.AreEqual(ItemIcon.DefaultIconName, icon.iconName);
            }
        }

        [Test]
        public void ThePrefabSpritesDepthIsCarriedOverOnce()
        {
            using (var bench = new ItemBench())
            {
                ItemIcon icon = NewIcon(bench, 7);
                icon.SetIcon("item/sword");
                Assert.IsNull(icon.GetComponent<UIImageWidget>(), "the sprite gave way");
                UITextureWidget widget = icon.GetComponent<UITextureWidget>();
                Assert.AreEqual(7, widget.GetDepth());
                widget.SetDepth(3);
                icon.SetIcon("item/ruby");
                Assert.AreEqual(3, widget.GetDepth(), "only the first show takes the sprite's depth");
                icon.depthOverride = 12;
                icon.SetIcon("item/orb");
                Assert.AreEqual(12, widget.GetDepth());

                ItemIcon plain = NewIcon(bench, -1);
                plain.SetIcon("item/sword");
                Assert.AreEqual(ItemIcon.NewWidgetDepth, plain.GetComponent<UITextureWidget>().GetDepth());
            }
        }

        [Test]
        public void ReleasingTheMaterialTwiceDoesNothingTheSecondTime()
        {
            using (var bench = new ItemBench())
            {
                ItemIcon icon = NewIcon(bench, -1);
                icon.SetIcon("item/sword");
                icon.ReleaseMaterial();
                Assert.IsNull(icon.iconName);
                Assert.IsNull(icon.GetComponent<UITextureWidget>().GetMaterial());
                icon.GetComponent<UITextureWidget>().SetMaterial(ItemIcon.Materials.GetMaterial("item/ruby", null, false));
                icon.ReleaseMaterial();
                Assert.IsNotNull(icon.GetComponent<UITextureWidget>().GetMaterial(), "no name held: nothing happens");
            }
        }

        // item id (stack limit 1 or 99), count -> count label
        static readonly object[][] CountCases =
        {
            new object[] { 5001, 9999, "9999" },
            new object[] { 1001, 9999, "" },
            new object[] { 1001, 12345, "T5208|1" },
            new object[] { 5001, 100000, "T5208|10" },
            new object[] { 5001, 0, "" },
            new object[] { 5001, -1, "" },
        };

        [Test]
        public void TheStackCountFollowsTheAbbreviationRule()
        {
            using (var bench = new ItemBench())
            {
                Assert.AreEqual(1, ItemBench.Item(1001).GetMaxStack());
                Assert.Greater(ItemBench.Item(5001).GetMaxStack(), 1);
                ItemSlot slot = NewSlot<ItemSlot>(bench);
                foreach (object[] row in CountCases)
                {
                    slot.Show(ItemBench.Item((int)row[0], (int)row[1]));
                    Assert.AreEqual(row[2], slot.countLabel.GetText(), "item {0} x {1}", row[0], row[1]);
                }
                slot.Show(null);
                Assert.AreEqual("", slot.countLabel.GetText());
            }
        }

        [Test]
        public void ACellIsLockedUntilShownAndAgainWhenCleared()
        {
            using (var bench = new ItemBench())
            {
                ItemSlotEx slot = NewSlot<ItemSlotEx>(bench);
                slot.emptyHint = bench.Child("empty hint");
                Assert.IsTrue(slot.locked, "new");
                slot.Show(null);
                Assert.IsFalse(slot.locked, "shown with nothing");
                Assert.AreEqual(ItemIcon.EmptyIconName, slot.GetIcon().iconName);
                Assert.IsTrue(slot.emptyHint.activeSelf, "an empty cell says what it takes");
                slot.Clear();
                Assert.IsTrue(slot.locked);
                Assert.AreEqual(ItemIcon.DefaultIconName, slot.GetIcon().iconName);
                slot.SetDataById(2001);
                Assert.IsFalse(slot.locked);
                Assert.AreEqual("item/ruby", slot.GetIcon().iconName);
                Assert.IsFalse(slot.emptyHint.activeSelf, "the item covers the hint");
                slot.Clear();
                Assert.IsTrue(slot.emptyHint.activeSelf, "a cleared cell is empty again");
                slot.SetDataById(999999);
                Assert.IsFalse(slot.locked, "a missing row still unlocks");
                Assert.AreEqual(ItemIcon.EmptyIconName, slot.GetIcon().iconName, "and shows the empty icon");

                var bare = bench.Child("bare cell").AddComponentOfType<ItemSlot>();
                bare.Show(ItemBench.Item(1001));
                bare.Clear();
                Assert.IsTrue(bare.locked, "a cell without icon or label still keeps its state");
            }
        }

        static ToastPopup PressLocked(ItemSlotEx slot, Dictionary<string, string> settings)
        {
            var config = new KeyValueConfig();
            foreach (KeyValuePair<string, string> entry in settings)
                config.table[entry.Key] = entry.Value;
            Singleton<ClientConfig>.instance.config = config;
            slot.OnSlotPressed(slot.GameObjectGetter());
            return slot.unlockNotice != null ? slot.unlockNotice.GetComponent<ToastPopup>() : null;
        }

        [Test]
        public void ALockedCellOffersTheNextCellAndTheConfirmationAsksForIt()
        {
            using (var bench = new ItemBench())
            {
                bench.Connect();
                var price = new Dictionary<string, string> { { CellUnlockOffer.UnitPriceKey, "50" } };
                var tips = new List<object[]>();
                ItemBench.Hub.Signal146 += (sender, data, position, size) => tips.Add(new object[] { sender, data, size });
                ItemSlotEx slot = NewSlot<ItemSlotEx>(bench);

                ItemBench.Hub.playerCounts.Add(new KeyedCount { key = GameEventHub.Bag0ExpansionCounter, value = 2 });
                ToastPopup offer = PressLocked(slot, price);
                Assert.IsNotNull(offer, "the offer");
                Assert.AreEqual("T309|150", offer.GetText());
                offer.OnSecondButton();
                CollectionAssert.AreEqual(new[] { "10215 bytes=2" }, bench.Requests(1, 10215), "the value 1: one field of two bytes");

                ItemBench.Hub.playerCounts.Clear();
                slot.DestroyNotice();
                Assert.AreEqual("T309|50", PressLocked(slot, price).GetText(), "no counter: the first cell's price, never 0");

                slot.DestroyNotice();
                slot.Show(null);
                Assert.IsNull(PressLocked(slot, price), "an open empty cell offers nothing");
                slot.Show(ItemBench.Item(1001));
                Assert.IsNull(PressLocked(slot, price), "a cell with an item only shows its tip");
                Assert.AreEqual(1, tips.Count);
                Assert.AreSame(slot.GameObjectGetter(), tips[0][0]);
                Assert.AreSame(slot.GetData(), tips[0][1]);
                Assert.AreEqual(73f / 2f, (float)tips[0][2], "half the icon's width");
            }
            Singleton<ClientConfig>.instance.config = null;
        }

        [Test]
        public void PickCellsMoveTheirFrameAndSayWhenLocked()
        {
            using (var bench = new ItemBench())
            {
                var texts = new List<string>();
                var actions = new List<object[]>();
                ItemBench.Hub.TextMessage += (kind, text, value) => texts.Add(text);
                ItemBench.Hub.Signal127 += (item, mode) => actions.Add(new[] { item, mode });
                GameObject frame = bench.Child("frame");
                frame.SetActive(false);

                PickItemSlot pick = NewSlot<PickItemSlot>(bench);
                pick.TransformGetter().LocalPositionSetter(new Vector3(40, 20, 0));
                pick.OnSlotPressed(null);
                Assert.IsFalse(frame.activeSelf, "no frame set");
                pick.selectionFrame = frame;
                pick.Show(ItemBench.Item(1001));
                pick.locked = true;
                pick.OnSlotPressed(null);
                Assert.IsTrue(frame.activeSelf);
                Assert.AreEqual(new Vector3(40, 20, 0), ScreenBench.LocalPosition(frame));
                CollectionAssert.AreEqual(new[] { "T8016" }, texts);

                PickItemSlotEx pickEx = NewSlot<PickItemSlotEx>(bench);
                pickEx.selectionFrame = frame;
                ClientItem orb = ItemBench.Item(3001);
                pickEx.Show(orb);
                pickEx.OnSlotPressed(null);
                Assert.AreEqual(1, actions.Count);
                Assert.AreSame(orb, actions[0][0]);
                Assert.AreEqual(PickItemSlotEx.PickActionMode, actions[0][1]);
                pickEx.locked = true;
                pickEx.OnSlotPressed(null);
                Assert.AreEqual("T8017", texts[1]);
                pickEx.Show(new ClientItemSeed());
                pickEx.OnSlotPressed(null);
                Assert.AreEqual(1, actions.Count, "no owned item: nothing");
            }
        }
    }
}
