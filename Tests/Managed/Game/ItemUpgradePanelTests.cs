// The item upgrade panel on the item bench: a repeated pick, the owned stack searched at the other
// origins, the rows aligned with the recipe's material slots, a bag change of an involved item, and
// the upgrade's refusals and confirmation against the test game server.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Workbench;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    public class StageOpenings : MonoBehaviour
    {
        public readonly List<int> stages = new List<int>();

        void OpenStage(int stage) { stages.Add(stage); }
    }

    [TestFixture]
    public class ItemUpgradePanelTests
    {
        static GameEventHub Hub { get { return ItemBench.Hub; } }

        [TearDown]
        public void ForgetTable() { ItemUpgradeModel.table = null; }

        // The travel scroll (5002, kind 40) turns into the satchel with iron ore and, in slot 3, potions.
        static void Recipe(int subKind = 0)
        {
            ItemUpgradeModel.table = RewardWidgets.Table(
                new[] { "id", "result", "material1", "need1", "label1", "material2", "need2", "label2", "material3", "need3", "label3", "material4", "need4", "label4" },
                new object[] { 5002, 7004, 6001, 3, "ore", 0, 0, "", 5001, 2, "potions", 0, 0, "" });
            ItemTables.Items.GetRow(5002).cells[ExlColumnIndex007.subType] = subKind;
        }

        static ItemUpgradePanel Panel(ItemBench bench)
        {
            GameObject prefab = bench.Child("row prefab");
            var row = prefab.AddComponentOfType<MaterialRow>();
            row.nameLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(prefab));
            row.countLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(prefab));
            row.sourceButton = UIKitTools.AddChild(prefab);
            row.extraLabel = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(prefab));
            prefab.SetActiveRecursively(false);
            GameObject holder = bench.Child("upgrade");
            holder.SetActiveRecursively(false);
            var panel = holder.AddComponentOfType<ItemUpgradePanel>();
            panel.rowPrefab = prefab;
            panel.grid = UIKitTools.AddChild(holder);
            panel.grid.AddComponentOfType<UIGridLayout>();
            panel.resultSlot = ItemBench.Slot<ItemSlot>(UIKitTools.AddChild(holder));
            panel.resultName = UIKitTools.AddWidget<UITextWidget>(UIKitTools.AddChild(holder));
            holder.SetActiveRecursively(true);
            return panel;
        }

        static void Pick(int origin, ClientItem item) { GameEventHub.RaiseItemPicked(new ItemPick(origin, item)); }

        [Test]
        public void ThePickShowsTheResultAndRowsAlignedWithTheMaterialSlots()
        {
            using (var bench = new ItemBench())
            {
                Recipe();
                ClientItem scroll = ItemBench.Put(0, 0, ItemBench.Item(5002, 2, 40));
                ItemBench.Put(0, 1, ItemBench.Item(6001, 2, 41));
                ItemUpgradePanel panel = Panel(bench);
                Pick(0, scroll);
                Assert.AreEqual(7004, panel.resultSlot.GetData().GetId());
                Assert.AreEqual(5, panel.rows.Count);
                Assert.AreEqual(new[] { true, true, false, true, false }, panel.rows.Select(r => r != null).ToArray(), "the empty slots stay null");
                Assert.AreEqual(new[] { "material 0", "material 1", "material 2" }, new[] { 0, 1, 3 }.Select(i => panel.rows[i].GameObjectGetter().name).ToArray());
                Assert.AreEqual("2/1", panel.rows[0].countLabel.GetText(), "the item itself, need 1");
                Assert.AreEqual(MaterialRow.CountText(2, 3), panel.rows[1].countLabel.GetText());
                Assert.AreEqual("[FF0000]0[-]/2", panel.rows[3].countLabel.GetText());
                Assert.AreEqual("source material 1", panel.rows[1].sourceButton.name);

                MaterialRow first = panel.rows[1];
                Pick(0, scroll);
                Assert.AreSame(first, panel.rows[1], "the same pick again changes nothing");

                ItemBench.Put(0, 2, ItemBench.Item(6001, 5, 42));
                GameEventHub.RaiseSignal179(ItemBench.Item(1001));
                Assert.AreEqual(MaterialRow.CountText(2, 3), panel.rows[1].countLabel.GetText(), "another item changes nothing");
                GameEventHub.RaiseSignal176(ItemBench.Item(6001), 5);
                Assert.AreEqual("7/3", panel.rows[1].countLabel.GetText(), "a material's change redraws the rows");
                Assert.AreSame(first, panel.rows[1], "in place");
            }
        }

        // (sub-kind, container of the owned stack, origin of the pick) -> the stack's count found.
        [TestCase(21, 18, 0, 4)]
        [TestCase(21, 22, 8, 4)]
        [TestCase(0, 8, 0, 4)]
        [TestCase(0, 0, 8, 4)]
        [TestCase(0, 18, 0, 0)]
        public void AStackMissingAtTheOriginIsSearchedElsewhere(int subKind, int container, int origin, int found)
        {
            using (var bench = new ItemBench())
            {
                Recipe(subKind);
                ClientItem scroll = ItemBench.Put(container, 0, ItemBench.Item(5002, 4, 40));
                ItemUpgradePanel panel = Panel(bench);
                Pick(origin, scroll);
                Assert.AreEqual(found, panel.model.mainCount);
                Assert.AreEqual(found != 0, panel.model.mainItem == scroll);
            }
        }

        [Test]
        public void TheUpgradeIsRefusedOrConfirmedWithItsMaterialsBeforeItIsSent()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                RefineBench.RaiseTexts();
                ItemBench.SetText(ItemUpgradePanel.BagFullTextId, "full", GameEventHub.GeneralBit);
                ItemBench.SetText(ItemUpgradePanel.MissingMaterialTextId, "missing", GameEventHub.GeneralBit);
                List<int> texts = RefineBench.TextMessages();
                Recipe();
                Hub.inventory.SetBag0Size(8);
                ClientItem scroll = ItemBench.Put(0, 0, ItemBench.Item(5002, 1, 40));
                ItemBench.Put(0, 1, ItemBench.Item(6001, 3, 41));
                ItemUpgradePanel panel = Panel(bench);
                Pick(0, scroll);

                panel.Confirm();
                CollectionAssert.AreEqual(new[] { 1104 }, texts, "two potions are missing");
                ItemBench.Put(0, 2, ItemBench.Item(5001, 2, 43));
                panel.Refresh();
                ItemBag bag = Hub.inventory.GetBag(0);
                var fillers = new List<int>();
                for (int i = 0; i < bag.GetSlotCount(); i++)
                    if (bag.GetItemAt(i) == null)
                    {
                        ItemBench.Put(0, i, ItemBench.Item(1001, 1, 100 + i));
                        fillers.Add(i);
                    }
                panel.Confirm();
                CollectionAssert.AreEqual(new[] { 1104, 2105 }, texts, "then the full bag");
                Assert.IsNull(bench.bench.root.SearchComponentInChildren<ToastPopup>());
                bag.SetItemAt(fillers[0], null);

                panel.Confirm();
                Assert.AreEqual("Iron Ore x3, Health Potion x2", panel.MaterialList());
                ToastPopup notice = bench.bench.root.SearchComponentInChildren<ToastPopup>();
                Assert.IsNotNull(notice, "the confirmation");
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 10208), "nothing before it is confirmed");
                notice.OnSecondButton();
                List<BenchRequest> sent = server.WaitFor(10208, 1);
                Assert.AreEqual(new[] { "40", "40", null }, new[] { sent[0].Field(1), sent[0].Field(2), sent[0].Field(3) });
                Assert.AreEqual(0, panel.selectedId);
                Assert.AreEqual(0, panel.rows.Count);
                Assert.IsNull(panel.model.recipe);
                Assert.IsFalse(panel.GameObjectGetter().activeSelf);
            }
        }

        [Test]
        public void ASatchelRowShowsItsLabelInsteadOfTheSourceButton()
        {
            using (var bench = new ItemBench())
            {
                ItemUpgradePanel panel = Panel(bench);
                GameObject made = UIKitTools.AddChild(panel.grid, panel.rowPrefab);
                made.name = "material 1";
                MaterialRow row = made.GetComponent<MaterialRow>();
                row.SetupWithText(ItemBench.Item(6001), 1, 1, "ore", MaterialRow.LabelMode);
                Assert.IsTrue(row.extraLabel.GameObjectGetter().activeSelf);
                Assert.AreEqual("ore", row.extraLabel.GetText());
                Assert.IsFalse(row.sourceButton.activeSelf);
                row.SetupWithText(ItemBench.Item(1001), 1, 1, "ore", 40);
                Assert.IsFalse(row.extraLabel.GameObjectGetter().activeSelf);
                Assert.IsTrue(row.sourceButton.activeSelf);
            }
        }

        // (material, stage open) -> the stage opened, whether a closed-stage notice shows.
        [TestCase(6001, true, 1101, false)]
        [TestCase(6001, false, 0, true)]
        [TestCase(1001, true, 0, false)]
        public void TheSourceButtonOpensTheMaterialsStage(int material, bool open, int opened, bool notice)
        {
            using (var bench = new ItemBench())
            {
                var main = bench.Child(GameScripts.Screens.SignIn.EntryScene.MainInstanceName).AddComponentOfType<StageOpenings>();
                GameObject panelRoot = bench.Child(MaterialRow.PanelRootName);
                GameScripts.GameData.Copies.GameCopyCatalog catalog = Hub.gameCopyCatalog;
                if (open)
                    catalog.openCopies[1] = new List<int> { 1101 };
                ItemUpgradePanel panel = Panel(bench);
                MaterialRow row = UIKitTools.AddChild(panelRoot, panel.rowPrefab).GetComponent<MaterialRow>();
                row.Setup(ItemBench.Item(material), 0, 1);
                row.OnSource();
                Assert.AreEqual(opened == 0 ? new int[0] : new[] { opened }, main.stages.ToArray());
                Assert.AreEqual(opened == 0 ? -1 : opened, catalog.valueC);
                Assert.AreEqual(opened == 0 ? 0 : 2, catalog.openMode, "chosen with selection mode 2");
                Assert.AreEqual(notice ? 1 : 0, bench.bench.dialogRoot.transform.childCount);
                Assert.AreEqual(notice, panelRoot != null, "the panel goes unless the stage is closed");
            }
        }
    }
}
