// The growth board on the screen bench: the board message laid onto the nine slots, countdowns and
// hurry prices, paid confirmations (their prices and requests on the wire), placing (the icon only
// once both the server and the action bar are done), collecting, out-of-board slot numbers, and the
// kind launcher and panel.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameData.Upgrades;
using GameScripts.GameState;
using GameScripts.Screens.Growth;
using GameScripts.Screens.Notices;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class GrowthBoardTests
    {
        static GameEventHub Hub { get { return UpgradeBench.Hub; } }

        static GrowthBoard Board(UpgradeBench bench)
        {
            GameObject root = bench.Child("growth board");
            root.SetActive(false);
            var board = root.AddComponentOfType<GrowthBoard>();
            board.kindCountText1 = UpgradeBench.Text(root);
            board.kindCountText2 = UpgradeBench.Text(root);
            board.kindCountText3 = UpgradeBench.Text(root);
            board.popupParent = bench.Child("popups");
            board.slots = new GrowthSlot[GrowthBoard.SlotCount];
            for (int i = 0; i < board.slots.Length; i++)
            {
                GameObject o = UIKitTools.AddChild(root);
                o.name = "slot " + i;
                o.AddComponentOfType<BoxCollider>();
                var slot = o.AddComponentOfType<GrowthSlot>();
                slot.index = i;
                slot.stageImage = UpgradeBench.Image(o);
                slot.kindIcon = UpgradeBench.Image(o);
                slot.countdownText = UpgradeBench.Text(o);
                slot.countdownMarker = UIKitTools.AddChild(o).transform;
                slot.openMark = UIKitTools.AddChild(o);
                slot.plantMark = UIKitTools.AddChild(o);
                slot.harvestMark = UIKitTools.AddChild(o);
                GameObject barObject = UIKitTools.AddChild(o);
                slot.actionSlider = barObject.AddComponentOfType<UIValueSlider>();
                barObject.AddComponentOfType<GrowthActionBar>().board = board;
                board.slots[i] = slot;
            }
            return board;
        }

        // The names of the slot's marks that show, joined.
        static string Mark(GrowthSlot slot)
        {
            var shown = new List<string>();
            if (slot.openMark.activeSelf)
                shown.Add("open");
            if (slot.plantMark.activeSelf)
                shown.Add("plant");
            if (slot.harvestMark.activeSelf)
                shown.Add("harvest");
            return string.Join(" ", shown.ToArray());
        }

        static void FillBar(GrowthActionBar bar)
        {
            bar.Step(0.2f);
            Assert.AreEqual(1f, bar.active, "still running at 0.6");
            bar.Step(0.2f);
            bar.Step(0.01f);
            Assert.AreEqual(0f, bar.active);
            Assert.IsFalse(bar.GameObjectGetter().activeSelf);
        }

        [TestCase(900L, 1, 1)]
        [TestCase(901L, 1, 2)]
        [TestCase(1800L, 2, 4)]
        [TestCase(1801L, 2, 6)]
        public void TheHurryPriceCountsStartedQuarterHours(long seconds, int unitPrice, int price)
        {
            Assert.AreEqual(price, GrowthBoard.HurryPrice(seconds, 15, unitPrice));
        }

        [TestCase(1, new[] { 100, 130, 200 })]
        [TestCase(2, new[] { 120, 156, 240 })]
        [TestCase(3, new[] { 150, 195, 300 })]
        [TestCase(0, new[] { 0, 0, 0 })]
        public void ThePayoutsGrowWithTheSlotsLevel(int level, int[] amounts)
        {
            CollectionAssert.AreEqual(amounts, GrowthBoard.RewardAmounts(100, level));
        }

        [Test]
        public void CoolDownsLastByKindAndAResumedOneCountsFromItsStart()
        {
            using (var bench = new UpgradeBench())
            {
                GrowthBoard board = Board(bench);
                GrowthSlot slot = board.slots[4];
                // kind -> seconds of a full cool-down
                var cases = new[] { new[] { 1, 21600 }, new[] { 2, 7200 }, new[] { 3, 10800 }, new[] { 7, 10800 } };
                foreach (int[] c in cases)
                {
                    board.StartSlotCountdown(slot, 0, 0, c[0]);
                    Assert.AreEqual(c[1], board.timers[4], 1e-9, "kind " + c[0] + " (another kind keeps the last)");
                    Assert.AreEqual(GrowthBoard.TimerCounting, board.timerStates[4]);
                }
                board.StartSlotCountdown(slot, 1, GameEventHub.GetServerTimeMs() - 7000 * 1000L, 2);
                Assert.AreEqual(200, board.timers[4], 1e-9);
                slot.level = 2;
                board.Tick(0.5f);
                Assert.AreEqual(UpgradeBench.T(9180, 0, 3, 19), slot.countdownText.GetText(), "199 s");
                Assert.AreEqual(1, board.hurryPrices[4]);
                board.Tick(200f);
                Assert.AreEqual(2, slot.state, "idle at its level");
                Assert.AreEqual("plant", Mark(slot), "a cool-down over, the slot offers its planting again");
                Assert.AreEqual(GrowthBoard.TimerIdle, board.timerStates[4]);
                Assert.AreEqual(0, board.hurryPrices[4]);
            }
        }

        [Test]
        public void TheBoardMessageLaysOutTheSlotsAndIgnoresSlotsBeyondNine()
        {
            using (var bench = new UpgradeBench())
            {
                GrowthBoard board = Board(bench);
                GrowthBoardRecord record = Hub.growthRecord;
                record.stockCounts[0] = 3;
                record.stockCounts[2] = 1;
                record.slots.Add(new GrowthSlotRecord { status = GrowthSlotRecord.Idle, level = 2 });
                record.slots.Add(new GrowthSlotRecord { status = GrowthSlotRecord.Holding, level = 1, itemKind = 3 });
                record.slots.Add(new GrowthSlotRecord { status = GrowthSlotRecord.Cooling, level = 3, kind = 2, startMs = GameEventHub.GetServerTimeMs() });
                record.slots.Add(new GrowthSlotRecord { status = GrowthSlotRecord.Idle, level = 0 });
                for (int i = 0; i < 6; i++)
                    record.slots.Add(new GrowthSlotRecord { status = GrowthSlotRecord.Idle, level = 0 });
                board.GameObjectGetter().SetActive(true);
                Hub.RaiseGrowthBoardState();
                Assert.AreEqual(UpgradeBench.T(9115) + GrowthBoard.CountSeparator + "3", board.kindCountText1.GetText());
                GrowthSlot[] s = board.slots;
                Assert.AreEqual(new[] { 2, 8, -1, -2, 0 }, new[] { s[0].state, s[1].state, s[2].state, s[3].state, s[4].state });
                // The mark of what a tap does: plant (idle), harvest (holding), none (cooling), open, none (locked).
                Assert.AreEqual(new[] { "plant", "harvest", "", "open", "" }, new[] { Mark(s[0]), Mark(s[1]), Mark(s[2]), Mark(s[3]), Mark(s[4]) });
                Assert.AreEqual("growth level 2", s[0].stageImage.GetSpriteName());
                Assert.AreEqual("growth kind 3", s[1].kindIcon.GetSpriteName());
                Assert.AreEqual(7200, board.timers[2], 1e-9, "kind 2 just started");
                Assert.AreEqual(GrowthSlot.OpenableSprite, s[3].stageImage.GetSpriteName(), "the first level-0 slot opens next");
                Assert.AreEqual(GrowthSlot.LockedSprite, s[4].stageImage.GetSpriteName());
                Assert.IsTrue(bench.bench.HubLogged.Exists(line => line.Contains("more than 9 slots")), "the tenth record is said so");
                // A board message naming slot 12.
                Hub.RaiseGrowthPlaced(1, 12);
                Hub.RaiseGrowthCollected(1, 5, 12);
                Hub.RaiseGrowthSlotCleared(-1);
                Hub.RaiseGrowthSlotOpened(12);
                List<string> logged = bench.bench.HubLogged;
                Assert.AreEqual(2, logged.FindAll(line => line.Contains("names slot 12")).Count, string.Join("|", logged.ToArray()));
                Assert.AreEqual(1, logged.FindAll(line => line.Contains("names slot -1")).Count);
                Assert.AreEqual(1, logged.FindAll(line => line.Contains("opened slot 12")).Count);
            }
        }

        [Test]
        public void APlaceShowsItsIconOnlyOnceTheServerAndTheBarAreDoneInEitherOrder()
        {
            foreach (bool serverFirst in new[] { true, false })
            {
                using (var bench = new UpgradeBench())
                using (BenchServer server = bench.bench.StartServer())
                {
                    server.Connect();
                    GrowthBoard board = Board(bench);
                    board.GameObjectGetter().SetActive(true);
                    ScriptedInput.Frame();
                    board.stockCounts[1] = 2;
                    GrowthSlot slot = board.slots[3];
                    slot.ShowLevel(1, 1);
                    board.currentSlot = slot.GameObjectGetter();
                    GameObject panel = bench.Child("kind panel");
                    var kindPanel = panel.AddComponentOfType<GrowthKindPanel>();
                    kindPanel.mode = 2;
                    Hub.growthRecord.pageOfKind2 = 4;
                    GameObject button = UIKitTools.AddChild(UIKitTools.AddChild(panel));
                    board.OnPlaceButton(button);
                    BenchRequest place = server.WaitFor(10204, 1)[0];
                    Assert.AreEqual(new[] { "2", "3" }, new[] { place.Field(1), place.Field(2) }, "kind mode 2 into slot 3");
                    Assert.AreEqual(1, Hub.growthRecord.pageOfKind2, "a place sends the kind's page back to 1");
                    Assert.IsFalse(panel.activeSelf, "the kind panel goes");
                    Assert.IsFalse(slot.Collider().enabled);
                    Assert.AreEqual("", Mark(slot), "no mark offers a tap while the bar plays");
                    GrowthActionBar bar = slot.ActionBar();
                    // The bar fills in a third of a second and ends at the step after it is full.
                    if (serverFirst)
                        Hub.RaiseGrowthPlaced(2, 3);
                    else
                        FillBar(bar);
                    Assert.AreNotEqual(7, slot.state, "not yet: serverFirst " + serverFirst);
                    if (serverFirst)
                        FillBar(bar);
                    else
                        Hub.RaiseGrowthPlaced(2, 3);
                    Assert.AreEqual(7, slot.state, "serverFirst " + serverFirst);
                    Assert.AreEqual("growth kind 2", slot.kindIcon.GetSpriteName());
                    Assert.AreEqual("harvest", Mark(slot));
                    Assert.AreEqual(1, board.stockCounts[1]);
                    Assert.IsTrue(slot.Collider().enabled);
                }
            }
        }

        [Test]
        public void BuyingStockIsPricedFromTodaysPurchasesAnAbsentCounterAsTheFirst()
        {
            using (var bench = new UpgradeBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                RefineTables.Instance.privilegeTable = UpgradeBench.Table(new[] { "id", "purchaseLimit", "extraOffer" }, new object[] { 1, 3, 0 });
                GrowthBoard board = Board(bench);
                board.GameObjectGetter().SetActive(true);
                // today's counter (absent: null) -> price, purchase number
                var cases = new[] { new int?[] { null, 2, 1 }, new int?[] { 0, 2, 1 }, new int?[] { 2, 6, 3 } };
                foreach (int?[] c in cases)
                {
                    Hub.playerCounts.Clear();
                    if (c[0].HasValue)
                        Hub.playerCounts.Add(new KeyedCount { key = GrowthBoard.PurchaseCounter, value = c[0].Value });
                    board.OnBuyStockClick();
                    ToastPopup offer = bench.bench.root.SearchComponentInChildren<ToastPopup>();
                    Assert.AreEqual(UpgradeBench.T(9129, c[1], c[2]), offer.GetText(), "counter " + c[0]);
                    Object.DestroyImmediateDefault(offer.GameObjectGetter());
                }
                board.OnBuyStockClick();
                bench.bench.root.SearchComponentInChildren<ToastPopup>().OnSecondButton();
                Assert.AreEqual("2", server.WaitFor(11007, 2)[1].Field(1), "the stock purchase after the board's state");
                Hub.playerCounts[0].value = 3;
                board.OnBuyStockClick();
                board.stockCounts[0] = 8;
                board.OnBuyStockClick();
                CollectionAssert.AreEqual(new[] { 9230, 9178 }, bench.texts, "the limit, then a full stock");
            }
        }

        [Test]
        public void ASlotsTouchConfirmsItsHurryAndItsOpeningWithTheirPrices()
        {
            using (var bench = new UpgradeBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                GrowthTables.Instance.slotPriceTable = UpgradeBench.Table(new[] { "id", "price1", "price2", "price3" }, new object[] { 5, 50, 60, 70 });
                GrowthBoard board = Board(bench);
                board.GameObjectGetter().SetActive(true);
                GrowthSlot cooling = board.slots[2];
                cooling.state = GrowthSlot.Cooling;
                board.hurryPrices[2] = 3;
                board.OnSlotClick(cooling.GameObjectGetter());
                ToastPopup offer = bench.bench.root.SearchComponentInChildren<ToastPopup>();
                Assert.AreEqual(UpgradeBench.T(GrowthBoard.HurryTextId, 3), offer.GetText());
                offer.OnSecondButton();
                Assert.AreEqual("2", server.WaitFor(11106, 1)[0].Field(1));
                Object.DestroyImmediateDefault(offer.GameObjectGetter());
                GrowthSlot openable = board.slots[4];
                openable.MakeOpenable();
                board.OnSlotClick(openable.GameObjectGetter());
                offer = bench.bench.root.SearchComponentInChildren<ToastPopup>();
                Assert.AreEqual(UpgradeBench.T(9127, 50, 5), offer.GetText(), "row 5, level 1");
                offer.OnSecondButton();
                Assert.AreEqual("4", server.WaitFor(10101, 1)[0].Field(1));
                board.slots[0].state = GrowthSlot.Locked;
                board.OnSlotClick(board.slots[0].GameObjectGetter());
                CollectionAssert.AreEqual(new[] { 9126 }, bench.texts);
            }
        }

        [Test]
        public void ACollectedSlotCoolsDownAndARaisedSlotOpensTheNext()
        {
            using (var bench = new UpgradeBench())
            {
                GrowthBoard board = Board(bench);
                GrowthSlot slot = board.slots[1];
                slot.ShowLevel(2, 7);
                board.OnCollected(3, 40, 1);
                Assert.AreEqual(GrowthSlot.Cooling, slot.state);
                Assert.AreEqual(10800, board.timers[1], 1e-9);
                Assert.AreEqual(new Vector3(0f, 4f, 0f), slot.Collider().CenterGetter());
                board.slots[2].state = GrowthSlot.Locked;
                board.slots[1].state = GrowthSlot.Openable;
                board.OnSlotOpened(1);
                Assert.AreEqual(1, board.slots[1].level);
                Assert.AreEqual(GrowthSlot.Openable, board.slots[2].state);
            }
        }

        [Test]
        public void TheLauncherNeedsStockAndTheBoostIsPricedAsTheFirstWithoutACounter()
        {
            using (var bench = new UpgradeBench())
            {
                GrowthBoard board = Board(bench);
                GameObject prefab = bench.Child("kind panel prefab");
                var prefabPanel = prefab.AddComponentOfType<GrowthKindPanel>();
                prefabPanel.titleText = UpgradeBench.Text(prefab);
                var launcher = bench.Add<GrowthKindLauncher>("launcher");
                launcher.panelPrefab = prefab;
                launcher.panelParent = bench.Child("panels");
                launcher.boardObject = board.GameObjectGetter();
                launcher.kindMode = GrowthKindLauncher.ModeLiterals[0];
                launcher.OnClick();
                CollectionAssert.AreEqual(new[] { 9177 }, bench.texts, "no stock of kind 1");
                Assert.IsNull(launcher.openedPanel);
                board.stockCounts[0] = 1;
                Hub.growthRecord.pageOfKind1 = 3;
                launcher.OnClick();
                Assert.AreEqual(1, launcher.openedPanel.mode);
                Assert.AreEqual(3, launcher.openedPanel.pageOfKind1);
                Assert.AreEqual(UpgradeBench.T(9182), launcher.openedPanel.titleText.GetText());
                launcher.openedPanel.OnBoostClick();
                Assert.AreEqual(UpgradeBench.T(9181, 2), bench.bench.root.SearchComponentInChildren<ToastPopup>().GetText(), "no counter 20: the first boost");
            }
        }
    }
}
