// The item workbench on the screen bench: tips and their closer, the gem socket page and its slots
// against the test game server (requests and the server's inlay answer), the enhance page's cooldown,
// the evolve page's level text and refusals, the compose page and the equipment lists.
using System.Collections.Generic;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Workbench;
using GameScripts.Widgets;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class WorkbenchTests
    {
        const string Sockets = "lvl2#gems0,1,2001;1,0,-1;2,1,0;3,1,0;4,1,-1;5,0,2002";

        static ItemWorkbench Workbench { get { return ItemWorkbench.Current; } }

        // A worn sword (or one in the given bag) with the socket text, in the item map.
        static ClientItem Sword(int bag, string extra, long uid = 77)
        {
            var sword = new ClientItem();
            Assert.IsTrue(sword.Init(1001, 1, 0, extra, true));
            sword.uniqueId = uid;
            if (bag < Inventory.BagCount)
                ItemBench.Put(bag, 0, sword);
            else
                sword.position = ItemBag.Pack(bag, 0);
            ItemBench.Hub.clientItemMap.Add(uid, sword);
            return sword;
        }

        static List<int> TextMessages()
        {
            var seen = new List<int>();
            ItemBench.Hub.TextMessage += (id, text, kind) => seen.Add(id);
            return seen;
        }

        // The gem-set effects beside the equipment slot (under the interface root).
        static int Effects(ItemBench bench)
        {
            int count = 0;
            Transform root = bench.bench.root.transform;
            for (int i = 0; i < root.childCount; i++)
                if (root.GetChild(i).GameObjectGetter().name.StartsWith("inlay effect"))
                    count++;
            return count;
        }

        static T AddSlot<T>(ItemBench bench, string name) where T : ItemSlotBase
        {
            GameObject cell = bench.Child(name);
            UIKitTools.AddChild(cell).AddComponentOfType<ItemIcon>();
            return cell.AddComponentOfType<T>();
        }

        [Test]
        public void TheTipFitsItsTextHeightAndHangsBesideThePressedObject()
        {
            using (var bench = new ItemBench())
            {
                GameObject prefab = bench.Child("tip prefab");
                prefab.transform.LocalScaleSetter(new Vector3(2f, 2f, 1f));
                prefab.AddComponentOfType<BoxCollider>().SizeSetter(new Vector3(100f, 40f, 1f));
                var parts = prefab.AddComponentOfType<TipParts>();
                parts.background = UIKitTools.AddChild(prefab);
                parts.textAnchor = UIKitTools.AddChild(prefab);
                prefab.AddComponentOfType<TipValueHolder>();
                var spawner = bench.Child("spawner").AddComponentOfType<TipPopupSpawner>();
                spawner.tipPrefab = prefab;
                TipValueHolder tip = spawner.Spawn(bench.Child("pressed"), "", 6001);
                Assert.AreEqual(6001, tip.value);
                Assert.AreEqual(new Vector3(-50f, 20f, -10f), tip.TransformGetter().LocalPositionGetter());
                Assert.AreEqual(new Vector3(2f, 2f, 1f), tip.TransformGetter().LocalScaleGetter());
                spawner.FitHeight(0f);
                Assert.AreEqual(73f, spawner.background.LocalScaleGetter().y);
                Assert.AreEqual(-39f, spawner.textAnchor.transform.LocalPositionGetter().y);
                Assert.AreNotSame(parts.background, spawner.background.GameObjectGetter(), "the spawned tip's own background");
            }
        }

        [Test]
        public void FormatLevelNameRebuildsTheLevelPieceAndLeavesShortTextsAsTheyAre()
        {
            using (new ItemBench())
            {
                var cases = new[]
                {
                    new[] { "lvl3#gems0,1,0;1,1,0;2,1,0;3,1,0;4,1,0;5,1,0", "lvl3#gems0,1,0;1,1,0;2,1,0;3,1,0;4,1,0;5,1,0" },
                    new[] { "lvl-2#x", "lvl0#x" },
                    new[] { "lv", "lv" },
                    new[] { "lvl5", "lvl5" },
                    new[] { "", "" },
                };
                foreach (string[] c in cases)
                {
                    var item = new ClientItem();
                    Assert.IsTrue(item.Init(1001, 1, 0, c[0], true));
                    Assert.AreEqual(c[1], EquipEvolvePanel.FormatLevelName(item), c[0]);
                }
                Assert.AreEqual("", EquipEvolvePanel.FormatLevelName(null));
            }
        }

        [TestCase(30.0, 1)]
        [TestCase(59.2, 2)]
        [TestCase(120.0, 3)]
        public void TheCooldownNoticeCountsWholeMinutesUp(double seconds, int minutes)
        {
            Assert.AreEqual(minutes, EnhancePanel.CooldownMinutes(seconds));
        }

        [Test]
        public void TheCountdownShowsMinutesAndSecondsAndTheButtonFollowsTheTimer()
        {
            using (var bench = new ItemBench())
            {
                ItemBench.SetText(301, "{0}:{1}", 0);
                ItemBench.SetText(300, "enhance", 0);
                ItemBench.SetText(303, "cooling", 0);
                var panel = bench.Child("enhance").AddComponentOfType<EnhancePanel>();
                panel.countdownLabel = UIKitTools.AddWidget<UITextWidget>(bench.Child("countdown"));
                GameObject button = bench.Child("button");
                panel.buttonLabel = button.AddComponentOfType<UITextSetter>();
                panel.buttonLabel.textWidget = UIKitTools.AddWidget<UITextWidget>(button);
                TimerRecord timer = ItemBench.Hub.timerList.GetTimer(TimerList.EnhanceTimer);
                timer.remainingSeconds = 61;
                timer.state = TimerRecord.Running;
                panel.UpdateCountdown();
                Assert.AreEqual("1:1", panel.countdownLabel.GetText());
                Assert.AreEqual("cooling", panel.buttonLabel.textWidget.GetText());
                timer.remainingSeconds = 0;
                timer.state = 0;
                panel.UpdateCountdown();
                Assert.AreEqual("", panel.countdownLabel.GetText());
                Assert.AreEqual("enhance", panel.buttonLabel.textWidget.GetText());
            }
        }

        [Test]
        public void EnhanceRefusesTheLevelCapAndTheUnenhanceableKindAndSendsOtherwise()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                ItemBench.SetText(305, "no", GameEventHub.GeneralBit);
                List<int> texts = TextMessages();
                var panel = bench.Child("enhance").AddComponentOfType<EnhancePanel>();
                // Level 10: the cap is 2 x 10 - 1 = 19.
                panel.placedItem = Sword(8, "lvl19");
                panel.OnEnhancePressed();
                var helm = ItemBench.Item(1002, 1, 78);
                panel.placedItem = helm;
                panel.OnEnhancePressed();
                CollectionAssert.AreEqual(new[] { 305, 305 }, texts);
                var sword = new ClientItem();
                sword.Init(1001, 1, 0, "lvl18", true);
                sword.uniqueId = 79;
                panel.placedItem = sword;
                panel.OnEnhancePressed();
                List<BenchRequest> sent = server.WaitFor(10212, 1);
                Assert.AreEqual(1, sent.Count);
                Assert.AreEqual("79", sent[0].Field(1));

                ItemBench.SetText(310, "wait {0} min", 0);
                TimerRecord timer = ItemBench.Hub.timerList.GetTimer(TimerList.EnhanceTimer);
                timer.state = TimerRecord.Running;
                timer.remainingSeconds = 59.2;
                panel.OnEnhancePressed();
                ToastPopup offer = bench.bench.root.SearchComponentInChildren<ToastPopup>();
                Assert.AreEqual("wait 2 min", offer.GetText());
                offer.OnSecondButton();
                List<BenchRequest> cooldown = server.WaitFor(10213, 1);
                Assert.AreEqual(new[] { "1", null }, new[] { cooldown[0].Field(1), cooldown[0].Field(2) }, "timer kind 1 and 0");
                Assert.AreEqual(1, server.Requests().FindAll(r => r.id == 10212).Count, "no enhance during the cooldown");
            }
        }

        [Test]
        public void AnUpdateOfThePlacedItemRedrawsItAndAnotherItemChangesNothing()
        {
            using (var bench = new ItemBench())
            {
                var panel = bench.Child("enhance").AddComponentOfType<EnhancePanel>();
                panel.levelLabel = UIKitTools.AddWidget<UITextWidget>(bench.Child("level"));
                ClientItem sword = Sword(8, "lvl2");
                panel.ShowItem(sword);
                Assert.AreEqual("+2", panel.levelLabel.GetText());
                var other = ItemBench.Item(1001, 1, 5);
                other.SetExtraText("lvl9");
                GameEventHub.RaiseSignal179(other);
                Assert.AreEqual("+2", panel.levelLabel.GetText(), "another item changes nothing");
                GameObject button = bench.Child("button");
                GameObject caption = bench.Child("caption");
                caption.transform.parent = button.transform;
                panel.buttonLabel = caption.AddComponentOfType<UITextSetter>();
                panel.effectPrefab = bench.Child("effect");
                panel.effectParent = bench.Child("effects").transform;
                ItemBench.SetText(311, "enhanced", 0);
                sword.SetExtraText("lvl3");
                GameEventHub.RaiseSignal179(sword);
                Assert.AreEqual("+3", panel.levelLabel.GetText());
                Assert.AreEqual(1, panel.effectParent.childCount, "the effect");
                UITextWidget rising = button.SearchComponentInChildren<UITextWidget>();
                Assert.AreEqual("enhanced", rising.GetText(), "the rising text 311 over the button");
                Assert.IsTrue(rising.GameObjectGetter().transform.parent == button.transform, "under the button, not inside its scaled caption");
                Assert.AreEqual(Color.Green, rising.GetColor());
            }
        }

        [Test]
        public void ASecondNoticeShowsOnceTheFirstHasClosed()
        {
            using (var bench = new ItemBench())
            {
                var panel = bench.Child("enhance").AddComponentOfType<EnhancePanel>();
                panel.OnNotice(2, "first");
                Assert.IsTrue(ItemBench.Hub.oneShotNotice.shown);
                ServerNotice first = bench.bench.root.SearchComponentInChildren<ServerNotice>();
                Assert.AreEqual("first", first.textLabel.GetText());
                Assert.AreEqual(-180f, first.TransformGetter().LocalPositionGetter().z);
                panel.OnNotice(2, "second");
                Assert.AreEqual(1, bench.bench.root.ComponentsInChildren<ServerNotice>().Length);
                Object.DestroyImmediateDefault(first.GameObjectGetter());
                Assert.IsFalse(ItemBench.Hub.oneShotNotice.shown, "cleared when the notice went");
                panel.OnNotice(2, "third");
                Assert.AreEqual("third", bench.bench.root.SearchComponentInChildren<ServerNotice>().textLabel.GetText());
            }
        }

        [Test]
        public void TheSamplePagesCarryTheirSlots()
        {
            using (var bench = new ItemBench())
            {
                var gemPage = UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab("ui/workbench/gem page")).GetComponent<GemSocketPanel>();
                Assert.AreEqual(7, gemPage.socketSlots.Length, "indexed by the server's socket numbers 1 to 6");
                Assert.IsNull(gemPage.socketSlots[0]);
                for (int i = 1; i <= 6; i++)
                    Assert.AreEqual(i, gemPage.socketSlots[i].socketNumber);
                Assert.AreEqual(6, gemPage.gemEntries.Length);
                Assert.AreEqual(-1, Workbench.mode, "the page is up");
                var compose = UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab("ui/workbench/compose page")).GetComponent<ComposePanel>();
                Assert.AreEqual(3, compose.materialSlots.Length);
                Assert.IsNotNull(compose.resultSlot);
                Assert.IsNotNull(UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab("ui/workbench/enhance page")).GetComponent<EnhancePanel>().buttonLabel);

                Sword(8, "lvl4");
                var evolve = UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab("ui/workbench/evolve page")).GetComponent<EquipEvolvePanel>();
                evolve.Prepare();
                Transform entries = evolve.EquipmentList.grid.transform;
                Assert.AreEqual(1, entries.childCount);
                Assert.AreEqual(77, entries.GetChild(0).GameObjectGetter().GetComponent<ItemHolder>().item.uniqueId, "the entry's own holder");
                Assert.AreEqual("Steel Sword", evolve.resultNameLabel.GetText());
                Assert.AreEqual("+4", evolve.resultLevelLabel.GetText(), "the result takes over the level");
            }
        }

        [Test]
        public void InlayPicksTheFirstFreeOpenSocketAndTheServersAnswerRefillsTheSockets()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                ClientItem sword = Sword(8, "lvl0#gems5,1,0;0,1,2001;3,1,0;1,0,0;2,0,0;4,0,0");
                Workbench.workedItemId = sword.uniqueId;
                GameObject page = bench.Child("gem page");
                page.SetActive(false);
                var panel = page.AddComponentOfType<GemSocketPanel>();
                panel.equipmentSlot = AddSlot<ItemSlot>(bench, "equipment");
                panel.socketSlots = new GemSocketSlot[6];
                panel.gemEntries = new GemDetailEntry[6];
                for (int i = 0; i < 6; i++)
                {
                    panel.socketSlots[i] = AddSlot<GemSocketSlot>(bench, "socket");
                    panel.socketSlots[i].socketNumber = i;
                    panel.gemEntries[i] = bench.Child("gem entry").AddComponentOfType<GemDetailEntry>();
                }
                page.SetActive(true);
                Assert.AreEqual(-1, Workbench.mode);
                Assert.IsTrue(panel.gemEntries[1].GameObjectGetter().activeSelf, "the gem at list position 1");
                Assert.IsFalse(panel.gemEntries[0].GameObjectGetter().activeSelf);
                Assert.AreEqual(2001, panel.socketSlots[0].GetData().GetId());
                Assert.IsNull(panel.socketSlots[5].GetData(), "open, no gem");
                Assert.AreEqual(0, ((ClientItem)panel.equipmentSlot.GetData()).enhance.stateFlag, "a display copy");

                panel.InlayGem(ItemBench.Item(2001, 1, 900));
                List<BenchRequest> sent = server.WaitFor(10803, 1);
                Assert.AreEqual(new[] { "77", "5", "900" }, new[] { sent[0].Field(1), sent[0].Field(2), sent[0].Field(3) }, "socket 5 comes first in the array");
                Assert.IsTrue(server.Pump(() => sword.enhance.sockets[0].gemId == 2001), "the answer stores the gem");
                Assert.IsTrue(panel.gemEntries[0].GameObjectGetter().activeSelf, "refilled");
                Assert.AreEqual(2001, panel.socketSlots[5].GetData().GetId());

                page.SetActive(false);
                Assert.AreEqual(0, Workbench.mode);
                page.SetActive(true);
                int before = Effects(bench);
                Assert.AreEqual(1, before, "the server's answer played the effect");
                GameEventHub.RaiseSignal060(12345, 2001, 3);
                Assert.AreEqual(before + 1, Effects(bench), "reopened, the page answers once; another item's gem still plays the effect");
            }
        }

        [Test]
        public void InlayRefusesWithoutAFreeSocketOrWithoutTheItem()
        {
            using (var bench = new ItemBench())
            {
                ItemBench.SetText(8004, "full", GameEventHub.GeneralBit);
                ItemBench.SetText(8018, "missing", GameEventHub.GeneralBit);
                List<int> texts = TextMessages();
                var panel = bench.Child("gem page").AddComponentOfType<GemSocketPanel>();
                ClientItem sword = Sword(8, "lvl0#gems0,1,2001;1,0,0;2,0,0;3,0,0;4,0,0;5,0,0");
                Workbench.workedItemId = sword.uniqueId;
                panel.InlayGem(ItemBench.Item(2001, 1, 900));
                Workbench.workedItemId = 12345;
                panel.InlayGem(ItemBench.Item(2001, 1, 900));
                CollectionAssert.AreEqual(new[] { 8004, 8018 }, texts);
            }
        }

        [TestCase(9, false)]
        [TestCase(24, false)]
        [TestCase(8, true)]
        [TestCase(16, true)]
        [TestCase(23, true)]
        public void OnlyWornEquipmentAndEquipmentSetsShowSockets(int bag, bool shown)
        {
            using (var bench = new ItemBench())
            {
                var panel = bench.Child("gem page").AddComponentOfType<GemSocketPanel>();
                panel.equipmentSlot = AddSlot<ItemSlot>(bench, "equipment");
                panel.socketSlots = new[] { AddSlot<GemSocketSlot>(bench, "socket") };
                ClientItem sword = Sword(bag, "lvl0#gems0,1,2001;1,0,0;2,0,0;3,0,0;4,0,0;5,0,0");
                panel.ShowItem(sword);
                Assert.AreEqual(shown, panel.equipmentSlot.GetData() != null);
                Assert.AreEqual(shown, panel.socketSlots[0].GetData() != null);
            }
        }

        [Test]
        public void SocketSlotsOfferToOpenTakeGemsOutAndShowTheirGemsTip()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                ItemBench.SetText(8002, "open for {0}?", 0);
                ClientItem sword = Sword(8, "lvl0#gems0,1,2001;1,1,0;2,1,0;3,0,0;4,0,0;5,0,0");
                Workbench.workedItemId = sword.uniqueId;
                var closed = AddSlot<GemSocketSlot>(bench, "closed");
                closed.socketNumber = 3;
                closed.OnPress();
                Assert.AreEqual(3, Workbench.mode);
                ToastPopup offer = closed.GameObjectGetter().SearchComponentInChildren<ToastPopup>();
                Assert.AreEqual("open for 30?", offer.GetText());
                offer.OnSecondButton();
                List<BenchRequest> opened = server.WaitFor(10805, 1);
                Assert.AreEqual(new[] { "77", "3" }, new[] { opened[0].Field(1), opened[0].Field(2) });

                var empty = AddSlot<GemSocketSlot>(bench, "empty");
                empty.socketNumber = 1;
                empty.OnPress();
                Assert.IsNull(empty.GameObjectGetter().SearchComponentInChildren<ToastPopup>());

                var holding = AddSlot<GemSocketSlot>(bench, "holding");
                holding.socketNumber = 0;
                holding.SetDataById(2001);
                int tips = 0;
                ItemBench.Hub.Signal146 += (o, item, p, w) => tips++;
                holding.OnPress();
                Assert.AreEqual(1, tips);
                holding.data = null;
                holding.OnPress();
                List<BenchRequest> removed = server.WaitFor(10804, 1);
                Assert.AreEqual(1, removed.Count);
                Assert.AreEqual("0", removed[0].Field(2) ?? "0");
                Assert.AreEqual(1, server.Requests().FindAll(r => r.id == 10804).Count, "the tip press sent nothing");
            }
        }

        [Test]
        public void ComposeFillsTheSlotsByStackAndSendsOnceWithRefusalsSendingNothing()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                foreach (int id in new[] { 1104, 8021, 8022 })
                    ItemBench.SetText(id, "no", GameEventHub.GeneralBit);
                List<int> texts = TextMessages();
                GameObject page = bench.Child("compose");
                var panel = page.AddComponentOfType<ComposePanel>();
                panel.materialSlots = new[] { AddSlot<ItemSlot>(bench, "1"), AddSlot<ItemSlot>(bench, "2"), AddSlot<ItemSlot>(bench, "3") };
                panel.resultSlot = AddSlot<ItemSlot>(bench, "result");

                panel.Compose();
                panel.AddMaterial(ItemBench.Item(2001, 5, 41));
                Assert.AreSame(Workbench.firstMaterial, Workbench.thirdMaterial);
                Assert.AreEqual(2002, panel.resultSlot.GetData().GetId());
                panel.Compose();
                List<BenchRequest> sent = server.WaitFor(10801, 1);
                Assert.AreEqual("41", sent[0].Field(1));
                Assert.IsNull(Workbench.firstMaterial);
                Assert.AreEqual(2002, panel.resultSlot.GetData().GetId(), "the result stays shown");

                panel.AddMaterial(ItemBench.Item(2001, 1, 42));
                panel.AddMaterial(ItemBench.Item(2001, 1, 43));
                Assert.AreEqual(42, Workbench.firstMaterial.uniqueId);
                Assert.AreEqual(43, Workbench.secondMaterial.uniqueId);
                Assert.AreEqual(43, Workbench.thirdMaterial.uniqueId);
                panel.AddMaterial(ItemBench.Item(2001, 1, 43));
                Assert.AreEqual(43, Workbench.firstMaterial.uniqueId, "the same stack starts over");
                Assert.IsNull(Workbench.secondMaterial);
                panel.AddMaterial(ItemBench.Item(6001, 2, 44));
                Assert.AreEqual(6001, Workbench.firstMaterial.GetId(), "another kind starts over");
                Assert.IsNull(Workbench.thirdMaterial);
                panel.Compose();
                Workbench.thirdMaterial = ItemBench.Item(6001, 1, 45);
                Workbench.secondMaterial = ItemBench.Item(2001, 1, 46);
                panel.Compose();
                Workbench.firstMaterial = Workbench.secondMaterial = Workbench.thirdMaterial = ItemBench.Item(1003, 1, 47);
                panel.Compose();
                CollectionAssert.AreEqual(new[] { 1104, 1104, 8022, 8021 }, texts);
                panel.ComposeAll();
                sent = server.WaitFor(10801, 2);
                Assert.AreEqual(2, sent.Count, "only the compose and the compose-all went out");
                Assert.AreEqual("1", sent[1].Field(2));
            }
        }

        [Test]
        public void EvolveShowsTheRecipeAndSendsOnlyWithAFreeBagCell()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                ItemBench.SetText(2105, "full", GameEventHub.GeneralBit);
                List<int> texts = TextMessages();
                Hub.inventory.SetBag0Size(4);
                ItemBench.Put(0, 0, ItemBench.Item(5002, 1, 500));
                ItemBench.Put(0, 1, ItemBench.Item(5002, 1, 501));
                ItemBench.Put(0, 2, ItemBench.Item(6001, 2, 502));
                Sword(8, "lvl-1");
                var costume = ItemBench.Item(7001, 1, 600);
                ItemBench.Put(8, 1, costume);

                GameObject page = bench.Child("evolve");
                var list = page.AddComponentOfType<EquipmentList>();
                list.grid = bench.Child("grid");
                list.entryPrefab = bench.Child("entry");
                list.entryPrefab.AddComponentOfType<EquipmentEntry>();
                list.markerObject = bench.Child("required view");
                var panel = page.AddComponentOfType<EquipEvolvePanel>();
                panel.resultLevelLabel = UIKitTools.AddWidget<UITextWidget>(bench.Child("result level"));
                panel.resultNameLabel = UIKitTools.AddWidget<UITextWidget>(bench.Child("result name"));
                for (int i = 0; i < 6; i++)
                {
                    panel.materialViews[i] = bench.Child("material view");
                    panel.materialCountLabels[i] = UIKitTools.AddWidget<UITextWidget>(panel.materialViews[i]);
                }
                panel.Prepare();
                panel.Prepare();
                Assert.AreEqual(1, list.grid.transform.childCount, "the costume (kind 8) is not listed; the page fills its list once");
                Assert.AreEqual(501, panel.requiredItem.uniqueId, "the last match in bag order");
                Assert.IsTrue(list.markerObject.activeSelf, "the required item is held");
                Assert.AreEqual("Steel Sword", panel.resultNameLabel.GetText());
                Assert.AreEqual("", panel.resultLevelLabel.GetText(), "a negative level carries over as 0");
                Assert.AreEqual("2/2", panel.materialCountLabels[0].GetText());
                Assert.AreEqual(Color.Green, panel.materialCountLabels[0].GetColor());
                Assert.AreEqual("0/1", panel.materialCountLabels[1].GetText());
                Assert.IsFalse(panel.materialViews[2].activeSelf, "an empty material cell hides its view");

                page.SetActive(false);
                var action = page.AddComponentOfType<EvolveAction>();
                action.evolvePanel = panel;
                page.SetActive(true);
                action.Evolve();
                ItemBench.Put(0, 3, ItemBench.Item(5001, 1, 503));
                action.Evolve();
                CollectionAssert.AreEqual(new[] { 2105 }, texts);
                List<BenchRequest> sent = server.WaitFor(10208, 1);
                Assert.AreEqual(new[] { "501", "77" }, new[] { sent[0].Field(1), sent[0].Field(2) });

                var entry = list.grid.transform.GetChild(0).GameObjectGetter().GetComponent<EquipmentEntry>();
                server.Trigger(900107);
                Assert.IsTrue(server.Pump(() => Hub.clientItemMap.items.ContainsKey(89)), "the ring arrived");
                Assert.AreEqual(89, Hub.clientItemMap.items[89].uniqueId, "the new item keeps its unique id");
                Assert.AreEqual(77, entry.GetItem().uniqueId, "kind 21 changes nothing");
                Assert.IsTrue(list.markerObject.activeSelf);
                server.Trigger(900106);
                Assert.IsTrue(server.Pump(() => entry.GetItem().uniqueId == 88), "the evolved sword replaces the picked one");
                Assert.AreEqual("equipment 1001", entry.GameObjectGetter().name);
                Assert.IsFalse(list.markerObject.activeSelf, "hidden after the evolve");
                ItemBench.SetText(2109, "top grade", GameEventHub.GeneralBit);
                action.Evolve();
                CollectionAssert.AreEqual(new[] { 2105, 2109 }, texts, "the steel sword evolves no further, and says so");
                Assert.IsNull(panel.requiredItem, "the spent scroll is no longer offered");
            }
        }

        [Test]
        public void TheActionBarSwitchesToThePageAndHandsTheItemOver()
        {
            using (var bench = new ItemBench())
            {
                GameObject window = bench.Child("workbench");
                var tabs = window.AddComponentOfType<UITabGroup>();
                tabs.pages = new GameObject[3];
                tabs.tabs = new List<GameObject>();
                for (int i = 0; i < 3; i++)
                {
                    tabs.pages[i] = UIKitTools.AddChild(window);
                    GameObject tab = UIKitTools.AddChild(window);
                    var button = tab.AddComponentOfType<UITabButton>();
                    button.target = tabs;
                    button.index = i;
                    tabs.tabs.Add(tab);
                }
                GameObject bar = UIKitTools.AddChild(bench.Child("details"));
                var actions = bar.AddComponentOfType<WorkbenchItemActions>();
                actions.tabGroup = tabs;
                actions.composePanel = tabs.pages[2].AddComponentOfType<ComposePanel>();
                actions.composePanel.materialSlots = new[] { AddSlot<ItemSlot>(bench, "1"), AddSlot<ItemSlot>(bench, "2"), AddSlot<ItemSlot>(bench, "3") };
                GameObject tip = bench.Child(WorkbenchItemActions.ItemTipName);

                actions.ToComposePage(ItemBench.Item(2001, 3, 41));
                Assert.AreEqual(2, tabs.Current);
                Assert.IsFalse(tip.activeSelf, "the tip is put away");
                Assert.AreSame(bar.transform.parent, tip.transform.parent);
                Assert.AreEqual(41, Workbench.thirdMaterial.uniqueId, "the item went to the compose page");
            }
        }

        static GameEventHub Hub { get { return ItemBench.Hub; } }

        [Test]
        public void TheRefineListFillsOnceAndLeavesKindEightOut()
        {
            using (var bench = new ItemBench())
            {
                Sword(8, "lvl1");
                ItemBench.Put(8, 1, ItemBench.Item(7001, 1, 600));
                var list = bench.Child("refine").AddComponentOfType<RefinePickList>();
                list.grid = bench.Child("grid");
                list.entryPrefab = bench.Child("entry");
                list.entryPrefab.AddComponentOfType<ItemHolder>();
                var entry = list.entryPrefab.AddComponentOfType<EquipmentEntry>();
                entry.holder = list.entryPrefab.GetComponent<ItemHolder>();
                list.Prepare();
                list.Prepare();
                Assert.AreEqual(1, list.grid.transform.childCount);
                list.OnEntryPicked(list.firstEntry);
                Assert.AreEqual(77, Hub.refineSlotContext.equipmentId);
            }
        }
    }
}
