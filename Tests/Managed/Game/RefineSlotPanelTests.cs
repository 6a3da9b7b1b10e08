// The refine slot page on the item bench against the test game server: the lock looks by the
// opened slot count and the stones over them, the put-in and take-out requests with their refusals,
// a stone choice that leaves the item it was handed untouched, and the equipment picture by place.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Screens.Workbench;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class RefineSlotPanelTests
    {
        static GameEventHub Hub { get { return ItemBench.Hub; } }

        const string Lock = RefineSlotPanel.LockedSlotSprite;

        [TestCase(0, new[] { 0, 1, 2, 3, 4, 5 })]
        [TestCase(4, new[] { 4, 5 })]
        [TestCase(6, new int[0])]
        public void TheSlotsNotOpenedShowTheLockLook(int open, int[] locked)
        {
            using (var bench = new ItemBench())
            {
                Hub.openRefineSlotCount = open;
                RefineSlotPanel panel = RefineBench.SlotPanel(bench);
                panel.Prepare();
                int[] shown = Enumerable.Range(0, 6).Where(i => RefineBench.Icon(panel.slotViews[i]) == Lock).ToArray();
                CollectionAssert.AreEqual(locked, shown);
            }
        }

        [Test]
        public void AStoneInASlotAboveTheOpenCountReplacesTheLockLook()
        {
            using (var bench = new ItemBench())
            {
                Hub.openRefineSlotCount = 4;
                ItemBench.SetText(RefineSlotPanel.MaterialTextId, "stock {0}", 0);
                Hub.refineMaterialCount = 12;
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "5:4002:1/120/1", "9:4003:1/120/1");
                RefineBench.Work(77, 5, 2);
                RefineSlotPanel panel = RefineBench.SlotPanel(bench);
                panel.Prepare();
                ItemSlot five = panel.slotViews[5];
                Assert.AreEqual("item/fang", RefineBench.Icon(five));
                var stone = (ClientItem)five.GetData();
                Assert.AreEqual(new[] { 2, 1 }, new[] { stone.valueA, stone.displayFlag }, "the stone's display values");
                Assert.AreEqual(5, stone.contents.Single().Field1, "its own list holds just its record");
                Assert.AreEqual(Lock, RefineBench.Icon(panel.slotViews[4]));
                Assert.AreEqual("stock 12", panel.materialLabel.GetText());

                Hub.refineMaterialCount = 3;
                GameEventHub.RaiseSignal052();
                Assert.AreEqual("stock 3", panel.materialLabel.GetText(), "the stock message redraws the label");
            }
        }

        [Test]
        public void PutInAndTakeOutSendTheirRequestsAndTheRefusalsSendNothing()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                RefineBench.RaiseTexts();
                List<int> texts = RefineBench.TextMessages();
                RefineSlotPanel panel = RefineBench.SlotPanel(bench);
                panel.chosenItem = ItemBench.Item(4001, 1, 500);

                panel.PutIn();
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "0:4001:", "1:4001:", "2:4001:", "3:4001:", "4:4001:", "5:4001:");
                RefineBench.Work(77, 0, 1);
                panel.PutIn();
                panel.TakeOut();
                Assert.IsFalse(panel.actionPanel.GameObjectGetter().activeSelf, "a put-in closes the action panel");
                CollectionAssert.AreEqual(new[] { 8018, 8020 }, texts, "no equipment, then six records");

                panel.chosenItem.contents = new List<socket_struct.StructItemContent> { RefineBench.Record("3:4001:") };
                panel.TakeOut();
                List<BenchRequest> taken = server.WaitFor(10902, 1);
                Assert.AreEqual(new[] { "77", "3", "-1" }, new[] { taken[0].Field(1), taken[0].Field(2), taken[0].Field(3) });
                Assert.AreEqual(1, server.Requests().Count(r => r.id == 10902), "the take-out without a record sent nothing");
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 10901));
            }
        }

        [Test]
        public void AStoneChosenForTheEquipmentKeepsItsOwnIdAndThePutInSendsIt()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "0:4001:1/110/1");
                ClientItem stone = ItemBench.Item(4002, 1, 500);
                stone.contents = new List<socket_struct.StructItemContent> { RefineBench.Record("3:4002:1/120/1") };
                Hub.clientItemMap.Add(500, stone);
                Hub.refineSlotContext.equipmentId = 77;
                RefineSlotPanel panel = RefineBench.SlotPanel(bench);
                int changes = 0;
                Hub.RefineSlotsChanged += () => changes++;

                foreach (GameObject marker in panel.kindMarkers)
                    marker.SetActiveRecursively(true);
                Hub.RaiseRefineTargetChosen(stone, RefineSlotPanel.ChooseStoneKind);
                RefineSlotContext context = Hub.refineSlotContext;
                Assert.AreEqual(new long[] { 77, 3, 2 }, new long[] { context.chosenItemId, context.chosenSlot, context.choiceKind });
                Assert.AreEqual(500, stone.uniqueId, "the handed item is not written to");
                ClientItem mapped;
                Assert.IsTrue(Hub.clientItemMap.TryGetItem(500, out mapped));
                Assert.AreSame(stone, mapped);
                Assert.AreEqual(1, changes);
                Assert.IsTrue(panel.actionPanel.GameObjectGetter().activeSelf);
                Assert.AreEqual(new[] { true, false }, panel.kindMarkers.Select(m => m.activeSelf).ToArray(), "kind 2 hides its own marker");

                panel.PutIn();
                List<BenchRequest> sent = server.WaitFor(10901, 1);
                Assert.AreEqual(new[] { "77", "-1", "500" }, new[] { sent[0].Field(1), sent[0].Field(2), sent[0].Field(3) });
            }
        }

        [Test]
        public void ANullOrEmptyChoiceChangesNothingInTheRecord()
        {
            using (var bench = new ItemBench())
            {
                RefineSlotPanel panel = RefineBench.SlotPanel(bench);
                panel.chosenItem = ItemBench.Item(4001);
                foreach (GameObject marker in panel.kindMarkers)
                    marker.SetActiveRecursively(true);
                Hub.RaiseRefineTargetChosen(null, 2);
                Assert.IsNull(panel.chosenItem);
                Assert.IsFalse(panel.kindMarkers.Any(m => m.activeSelf) || panel.actionPanel.GameObjectGetter().activeSelf);

                int changes = 0;
                Hub.RefineSlotsChanged += () => changes++;
                Hub.RaiseRefineTargetChosen(ItemBench.Item(4001, 1, 9), 1);
                Assert.AreEqual(1, changes, "an item without records still announces the change");
                Assert.AreEqual(new long[] { 0, -1, 0 }, new long[] { Hub.refineSlotContext.chosenItemId, Hub.refineSlotContext.chosenSlot, Hub.refineSlotContext.choiceKind });
            }
        }

        [TestCase(0x7FFF, false)]
        [TestCase(0x8000, true)]
        [TestCase(0x17FFF, true)]
        [TestCase(0x18000, false)]
        [TestCase(0x9000, false)]
        public void TheEquipmentPictureShowsForWornEquipmentAndTheSets(int placeCode, bool shown)
        {
            using (var bench = new ItemBench())
            {
                // The sword's picture: the sample's sword texture.
                ItemTables.Items.GetRow(1001).cells[ExlColumnIndex007.modelName] = "icons/sword";
                RefineBench.Equipment(77, placeCode);
                Hub.refineSlotContext.equipmentId = 77;
                RefineSlotPanel panel = RefineBench.SlotPanel(bench);
                panel.ShowEquipmentPicture();
                Assert.AreEqual(shown, panel.equipmentPicture.GameObjectGetter().activeSelf);
                Assert.AreEqual(shown, RefineSlotPanel.HasPicture(placeCode));
                if (shown)
                    Assert.AreEqual("sword", panel.equipmentPicture.GetMaterial().MainTextureGetter().name);
            }
        }

        [Test]
        public void APictureThatIsNoTextureStaysHidden()
        {
            using (var bench = new ItemBench())
            {
                RefineBench.Equipment(77, ItemBag.Pack(8, 0));
                Hub.refineSlotContext.equipmentId = 77;
                RefineSlotPanel panel = RefineBench.SlotPanel(bench);
                panel.ShowEquipmentPicture();
                Assert.IsFalse(panel.equipmentPicture.GameObjectGetter().activeSelf, "the sample sword's look is a figure");
            }
        }

        [Test]
        public void TheSampleRefinePagesCarryTheirParts()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                Hub.openRefineSlotCount = 2;
                RefineBench.Equipment(77, ItemBag.Pack(8, 0), "3:4002:1/120/1,1/110/2,2/90/0");
                RefineBench.Work(77, 3, 2);
                var slots = UIKitTools.AddChild(bench.bench.root, GameScripts.Screens.ScreenResources.LoadPrefab("ui/workbench/refine slot page")).GetComponent<RefineSlotPanel>();
                Assert.AreEqual(new[] { 0, 1, 2, 3, 4, 5 }, slots.slotViews.Select(v => v.slotNumber).ToArray());
                slots.Prepare();
                Assert.AreEqual(new[] { false, false, true, false, true, true }, slots.slotViews.Select(v => RefineBench.Icon(v) == Lock).ToArray(), "slot 3 holds its stone");
                Assert.AreEqual(2, slots.kindMarkers.Length);

                var refine = UIKitTools.AddChild(bench.bench.root, GameScripts.Screens.ScreenResources.LoadPrefab("ui/workbench/refine page")).GetComponent<RefinePanel>();
                refine.Prepare();
                RefineLineRow[] rows = refine.lineRows;
                Assert.AreEqual(new[] { 0, 1, 2 }, rows.Select(r => r.lineIndex).ToArray());
                Assert.IsTrue(rows[1].lockToggle.IsChecked, "the locked line");
                Assert.IsTrue(rows[2].closedMarker.activeSelf, "the closed line");
                Assert.IsFalse(rows[0].IsEnabled(), "the last open line is blocked");
                rows[1].lockToggle.Set(false);
                List<BenchRequest> sent = server.WaitFor(10904, 1);
                Assert.AreEqual(new[] { "77", "3", "1", "1", "2" }, Enumerable.Range(1, 5).Select(f => sent[0].Field(f)).ToArray(), "the toggle's change message reaches its row");

                var browse = UIKitTools.AddChild(bench.bench.root, GameScripts.Screens.ScreenResources.LoadPrefab("ui/workbench/refine browse page"));
                var carousel = browse.SearchComponentInChildren<RefineEquipmentCarousel>();
                Assert.AreEqual(28, carousel.slotViews.Length);
                Assert.AreSame(carousel, browse.SearchComponentInChildren<SwipeDrag>().receiver);
                Assert.IsNotNull(browse.SearchComponentInChildren<RefineSlotPreview>().stoneSlot);
            }
        }
    }
}
