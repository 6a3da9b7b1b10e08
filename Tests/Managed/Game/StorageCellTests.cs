// The storage window's cells and main-bag pages: the page's slot ids, its filling and the item
// events, the slot price and level band, and the taps and drags whose requests reach the test
// server (buy 10313, mark 10308, unmark 10309, move 10312 decoded back to its five values).
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Small;
using GameScripts.Screens.Storage;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class StorageCellTests
    {
        static GameEventHub Hub { get { return StorageBench.Hub; } }

        // A disabled page of 16 cells; enabling it subscribes and refreshes.
        static BagPageView Page(StorageBench bench, int page, EquipmentScreen owner = null)
        {
            GameObject holder = bench.items.Child("page " + page);
            holder.active = false;
            var view = holder.AddComponentOfType<BagPageView>();
            view.page = page;
            for (int i = 0; i < BagPageView.SlotsPerPage; i++)
                bench.Cell(holder, "cell " + i, owner);
            return view;
        }

        static ClientItem Shown(BagPageView view, int cell) { return view.GetCells()[cell].GetItem(); }

        [Test]
        public void APageMapsOnlyTheMainBagSlotsOfItsRange()
        {
            using (var bench = new StorageBench())
            {
                BagPageView view = Page(bench, 1);
                var cases = new Dictionary<int, int>
                {
                    { 16, 16 }, { 31, 31 }, { 32, ItemBag.NoPosition }, { 15, ItemBag.NoPosition },
                    { ItemBag.Pack(8, 16), ItemBag.NoPosition }, { ItemBag.Pack(4, 20), ItemBag.NoPosition }, { -1, ItemBag.NoPosition },
                };
                foreach (KeyValuePair<int, int> c in cases)
                    Assert.AreEqual(c.Value, view.ToLocalIndex(c.Key), "slot id {0}", c.Key);
                Assert.AreEqual(new[] { 16, 31 }, new[] { view.FirstIndex(), view.LastIndex() });
            }
        }

        [Test]
        public void PageOneOfATwentySlotBagFillsFourCellsAndFollowsTheItemEvents()
        {
            using (var bench = new StorageBench())
            {
                Hub.inventory.SetBag0Size(20);
                ClientItem sword = ItemBench.Put(0, 16, ItemBench.Item(1001, 1, 11));
                ClientItem orb = ItemBench.Put(0, 19, ItemBench.Item(3001, 1, 12));
                BagPageView view = Page(bench, 1);
                view.GameObjectGetter().active = true;
                ItemSlotCell[] cells = view.GetCells();
                Assert.AreSame(sword, Shown(view, 0));
                Assert.AreSame(orb, Shown(view, 3));
                for (int i = 0; i < 16; i++)
                {
                    Assert.AreEqual(i >= 4, cells[i].unopened, "cell {0} unopened", i);
                    Assert.AreEqual(i, cells[i].GetSlotId(), "cell {0}'s slot id", i);
                }
                Assert.AreEqual("Iron Sword", cells[0].nameLabel.GetText());
                Assert.AreEqual(ClientItemSeed.qualityColors[3], cells[0].nameLabel.GetColor(), "the quality colour");
                Assert.AreEqual("item/sword", cells[0].icon.GetPrefix(), "the icon plays the item's frames");
                Assert.AreEqual("badge3", cells[0].subIcon.GetSpriteName());

                // Added, removed, updated through the item map.
                ClientItem potion = ItemBench.Put(0, 17, ItemBench.Item(5001, 3, 13));
                GameEventHub.ForwardGuideRecord(potion);
                Assert.AreSame(potion, Shown(view, 1));
                Hub.clientItemMap.Add(13, potion);
                GameEventHub.RaiseSignal095(13, 40, potion.position);
                Assert.AreEqual(40, potion.valueA, "the update's value is applied");
                GameEventHub.RaiseSignal175(orb, ItemBag.Pack(0, 19));
                Assert.IsNull(Shown(view, 3));
                Assert.IsFalse(cells[3].unopened, "an emptied slot stays opened");

                // A move inside the page empties the old cell only while it shows the same item.
                ClientItem other = ItemBench.Put(0, 18, ItemBench.Item(2001, 1, 14));
                GameEventHub.RaiseSignal178(other, ItemBag.Pack(0, 16));
                Assert.AreSame(sword, Shown(view, 0), "a stale old cell keeps its item");
                Assert.AreSame(other, Shown(view, 2));
                Hub.inventory.PutItem(ItemBag.Pack(0, 19), sword);
                GameEventHub.RaiseSignal178(sword, ItemBag.Pack(0, 16));
                Assert.IsNull(Shown(view, 0));
                Assert.AreSame(sword, Shown(view, 3));

                // A reload shows the bag as it now is.
                ClientItem ore = ItemBench.Item(6001, 5, 15);
                Hub.inventory.GetBag0().SetItemAt(18, ore);
                GameEventHub.RaiseSignal173();
                Assert.AreSame(ore, Shown(view, 2));

                // A bought slot opens on its page; a disabled page hears nothing.
                Hub.inventory.SetBag0Size(21);
                GameEventHub.RaiseSignal148();
                Assert.IsFalse(cells[4].unopened, "slot 20 is opened and empty");
                view.GameObjectGetter().active = false;
                GameEventHub.RaiseSignal175(sword, ItemBag.Pack(0, 19));
                Assert.AreSame(sword, Shown(view, 3));
            }
        }

        [Test]
        public void TheSlotPriceFollowsThePurchasesAndTheOfferSendsTheBuyRequest()
        {
            var prices = new Dictionary<int, int> { { -1, 2 }, { 0, 2 }, { 4, 10 }, { 9, 20 }, { 10, 20 }, { 25, 20 } };
            foreach (KeyValuePair<int, int> c in prices)
                Assert.AreEqual(c.Value, ItemSlotCell.PriceAfter(System.Math.Max(0, c.Key)), "{0} purchases", c.Key);
            using (var bench = new StorageBench())
            {
                bench.Server();
                Hub.playerCounts.Add(new KeyedCount { key = GameEventHub.SlotPurchaseCountId, value = 4 });
                ItemSlotCell cell = bench.Cell(bench.Root, "locked cell", null);
                cell.Clear();
                Assert.IsFalse(cell.OnTap(), "an unopened cell holds nothing");
                Assert.AreEqual(10, cell.slotPrice);
                var notice = cell.GameObjectGetter().SearchComponentInChildren<ToastPopup>();
                Assert.IsNotNull(notice, "the offer is shown under the cell");
                StringAssert.Contains("10", notice.GetText());
                notice.OnSecondButton();
                Assert.AreEqual(new[] { 1 }, bench.Requests(10313, 1, 1).Single());

                Hub.playerCounts.Clear();
                ItemSlotCell second = bench.Cell(bench.Root, "second", null);
                second.Clear();
                second.OnTap();
                Assert.AreEqual(2, second.slotPrice, "no entry: no purchase yet");
                second.SetLocked(true);
                second.slotPrice = 0;
                second.OnTap();
                Assert.AreEqual(0, second.slotPrice, "a locked cell offers nothing");
            }
        }

        [Test]
        public void TheLevelBandOfSlotTwoShowsForLevelsTenToNineteen()
        {
            using (var bench = new StorageBench())
            {
                ItemSlotCell cell = bench.Cell(bench.Root, "banded", null);
                cell.SetSlotId(2);
                for (int level = 5; level <= 25; level++)
                {
                    ((socket_struct.SocketStruct102)Hub.selfInfo).Field3 = level;
                    cell.ShowLevelBand();
                    Assert.AreEqual(level >= 10 && level <= 19, cell.countObject.activeSelf, "level {0}", level);
                }
            }
        }

        // A screen with a grid of four opened cells and the drag cursor, under an interface camera.
        static EquipmentScreen Grid(StorageBench bench, BenchScreen screen)
        {
            BenchScreen.AddPixelCamera(bench.Root, "interface camera").GameObjectGetter().AddComponentOfType<UICamera>();
            bench.Cursor(bench.Root);
            EquipmentScreen owner = bench.Screen(4);
            var record = new StorageRecord { slotCount = 3 };
            record.items.Add(Stored(1001, 0));
            record.items.Add(Stored(3001, 2));
            Hub.storageModel.records.Add(record);
            owner.GameObjectGetter().active = true;
            for (int i = 0; i < 4; i++)
            {
                owner.cells[i].SetSlotId(0x10 + i);
                owner.cells[i].TransformGetter().LocalPositionSetter(new Vector3(-90f + 60f * i, 0f, 0f));
            }
            ScriptedInput.Frame();
            return owner;
        }

        static ClientItem Stored(int id, int position)
        {
            ClientItem item = ItemBench.Item(id);
            item.position = position;
            return item;
        }

        static void DragBetween(ItemSlotCell from, ItemSlotCell to)
        {
            Vector3 start = ScriptedInput.Press(from.GameObjectGetter(), 0);
            Vector3 end = ScriptedInput.ScreenPointOf(to.GameObjectGetter());
            Vector3 point = ScriptedInput.Drag(0, start, new Vector2(end.x - start.x, end.y - start.y), 4);
            ScriptedInput.Release(0, point);
        }

        [Test]
        public void DroppingOnAnOpenedCellSendsTheMoveAndAnUnopenedCellSendsNothing()
        {
            using (var bench = new StorageBench())
            using (var screen = new BenchScreen(256, 256))
            {
                bench.Server();
                EquipmentScreen owner = Grid(bench, screen);
                Hub.storageModel.mode = 3;
                owner.cells[0].SetLocked(true);
                DragBetween(owner.cells[0], owner.cells[2]);
                CollectionAssert.AreEqual(new[] { 0x10, 0x12, 1, 0, -1 }, bench.Requests(10312, 1, 5).Single(),
                    "fields: source slot, target slot, source flag, target flag, mode; onto a cell that holds an item");
                Assert.IsNull(owner.GetDragCell(), "the drop ends the drag");
                Assert.AreEqual(-1, owner.GetMoveRecord().sourceSlotId);

                DragBetween(owner.cells[2], owner.cells[3]);
                Assert.AreEqual(1, bench.CountRequests(10312), "cell 3 lies past the record's slots: unopened");
                Assert.IsNull(owner.GetDragCell(), "the release ends the drag anyway");
                DragBetween(owner.cells[1], owner.cells[0]);
                Assert.AreEqual(1, bench.CountRequests(10312), "an empty cell starts no drag");
                ScriptedInput.ReleaseAll();
            }
        }

        [Test]
        public void QuickModeMarksAndUnmarksButALockedCellAsksForTheTip()
        {
            using (var bench = new StorageBench())
            {
                bench.Server();
                EquipmentScreen owner = bench.Screen(2);
                var toggle = owner.GameObjectGetter().AddComponentOfType<TwoStateToggle>();
                var tips = new List<object>();
                Hub.Signal146 += (sender, item, position, size) => tips.Add(item);
                ClientItem sword = ItemBench.Item(1001);
                owner.cells[0].SetSlotId(0x21);
                owner.cells[0].SetItem(sword);
                owner.cells[0].OnTap();
                Assert.AreEqual(1, tips.Count, "quick mode off: the tip");
                toggle.isOn = true;
                owner.cells[0].OnTap();
                owner.cells[0].frameObject.GameObjectGetter().active = true;
                owner.cells[0].OnTap();
                CollectionAssert.AreEqual(new[] { 0x21 }, bench.Requests(10308, 1, 1).Single(), "marked");
                CollectionAssert.AreEqual(new[] { 0x21 }, bench.Requests(10309, 1, 1).Single(), "a marked cell is unmarked");
                owner.cells[0].SetLocked(true);
                Assert.IsTrue(owner.cells[0].OnTap());
                Assert.AreEqual(2, tips.Count, "a locked cell asks for the tip");
                Assert.AreEqual(1, bench.CountRequests(10308));
            }
        }
    }
}
