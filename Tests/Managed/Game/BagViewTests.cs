// The bag pages of the sample bag prefab and of bags 2 and 3 kept in step with the hub's bag events,
// the bag count label and the sort button (its request reaching the test game server).
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Items;
using GameScripts.Widgets;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    // Counts the tab notices its object receives.
    public class TabNoticeLog : MonoBehaviour
    {
        public int notices;

        public static TabNoticeLog On(GameObject tab)
        {
            var log = tab.GetComponent<TabNoticeLog>();
            return log != null ? log : tab.AddComponentOfType<TabNoticeLog>();
        }

        void OnTabNotice() { notices++; }
    }

    [TestFixture]
    public class BagViewTests
    {
        public const string BagPagePrefab = "ui/items/bag page";

        static GameEventHub Hub { get { return ItemBench.Hub; } }

        public static BagGridView BagPage(ItemBench bench, int page)
        {
            GameObject made = UIKitTools.AddChild(bench.bench.root, ScreenResources.LoadPrefab(BagPagePrefab));
            var view = made.GetComponent<BagGridView>();
            view.pageIndex = page;
            view.Refresh();
            return view;
        }

        static ClientItem ShownAt(BagPageView view, int slot) { return view.GetSlots()[slot].GetData() as ClientItem; }

        [Test]
        public void APageShowsItsCellsAndLocksThoseBeyondTheBag()
        {
            using (var bench = new ItemBench())
            {
                Hub.inventory.SetBag0Size(20);
                ClientItem sword = ItemBench.Put(0, 16, ItemBench.Item(1001, 1, 1));
                ClientItem orb = ItemBench.Put(0, 19, ItemBench.Item(3001, 1, 2));
                BagGridView view = BagPage(bench, 1);
                Assert.AreEqual(16, view.GetSlots().Length);
                Assert.AreEqual(16, view.GetFirstCell());
                Assert.AreEqual(31, view.GetLastCell());
                Assert.AreSame(sword, ShownAt(view, 0));
                Assert.AreSame(orb, ShownAt(view, 3));
                for (int i = 0; i < 16; i++)
                    Assert.AreEqual(i >= 4, view.GetSlots()[i].locked, "slot {0}", i);
            }
        }

        [Test]
        public void BagEventsReachOnlyTheirPageOfTheirBag()
        {
            using (var bench = new ItemBench())
            {
                Hub.inventory.SetBag0Size(48);
                BagGridView page1 = BagPage(bench, 1);
                BagGridView page2 = BagPage(bench, 2);
                ClientItem potion = ItemBench.Put(0, 37, ItemBench.Item(5001, 3, 7));
                Assert.AreEqual(37, potion.position);
                GameEventHub.ForwardGuideRecord(potion);
                Assert.AreSame(potion, ShownAt(page2, 5), "(0 << 12) | 37: slot 5 of page 2");
                Assert.IsTrue(page1.GetSlots().All(s => s.GetData() == null), "page 1 ignores it");

                ClientItem elsewhere = ItemBench.Put(2, 37, ItemBench.Item(1001, 1, 8));
                GameEventHub.ForwardGuideRecord(elsewhere);
                GameEventHub.RaiseSignal175(elsewhere, ItemBag.Pack(2, 37));
                Assert.AreSame(potion, ShownAt(page2, 5), "another bag's positions are ignored");

                potion.valueA = 12;
                GameEventHub.RaiseSignal176(potion, 9);
                Assert.AreEqual("12", page2.GetSlots()[5].countLabel.GetText(), "the count follows");

                // A different item moved away from cell 37 leaves the cell showing the potion.
                ClientItem other = ItemBench.Put(0, 20, ItemBench.Item(2001, 1, 9));
                GameEventHub.RaiseSignal178(other, ItemBag.Pack(0, 37));
                Assert.AreSame(potion, ShownAt(page2, 5));
                Assert.AreSame(other, ShownAt(page1, 4), "and shows up in its new cell");
                Hub.inventory.PutItem(ItemBag.Pack(0, 18), potion);
                GameEventHub.RaiseSignal178(potion, ItemBag.Pack(0, 37));
                Assert.IsNull(ShownAt(page2, 5));
                Assert.IsFalse(page2.GetSlots()[5].locked);
                Assert.AreSame(potion, ShownAt(page1, 2));

                GameEventHub.RaiseSignal175(potion, ItemBag.Pack(0, 18));
                Assert.IsNull(ShownAt(page1, 2));
            }
        }

        [Test]
        public void ABoughtCellOpensOnItsPageAndTellsItsTab()
        {
            using (var bench = new ItemBench())
            {
                Hub.inventory.SetBag0Size(16);
                BagGridView page0 = BagPage(bench, 0);
                BagGridView page1 = BagPage(bench, 1);
                Assert.IsTrue(page1.GetSlots()[0].locked);
                var tabs = bench.Child("tabs").AddComponentOfType<UITabGroup>();
                tabs.tabs = new List<GameObject> { bench.Child("tab 0"), bench.Child("tab 1") };
                tabs.pages = new[] { page0.GameObjectGetter(), page1.GameObjectGetter() };
                page0.tabGroup = page1.tabGroup = tabs;
                foreach (GameObject tab in tabs.tabs)
                    TabNoticeLog.On(tab);
                Hub.inventory.SetBag0Size(17);
                GameEventHub.RaiseSignal148();
                Assert.IsFalse(page1.GetSlots()[0].locked);
                Assert.AreEqual(new[] { 0, 1 }, tabs.tabs.Select(t => TabNoticeLog.On(t).notices).ToArray(), "page 1's tab is told");
                Assert.IsTrue(page1.GetSlots()[1].locked);
                Assert.IsFalse(page0.GetSlots()[15].locked);
            }
        }

        static void SetCounts(params int[] idCounts)
        {
            var counts = new List<KeyedCount>();
            for (int i = 0; i < idCounts.Length; i += 2)
                counts.Add(new KeyedCount { key = idCounts[i], value = idCounts[i + 1] });
            GameEventHub.SetDayCounts(counts);
        }

        [Test]
        public void TheSummaryTakesEntriesWhileItIsAtMost35Long()
        {
            using (var bench = new ItemBench())
            {
                BagGridView view = BagPage(bench, 0);
                // " Iron Sword:1" twice is 26 characters; " Ruby:123" makes 35, " Ruby:1234" 36.
                SetCounts(1001, 1, 1001, 1, 2001, 123, 3001, 5);
                Assert.AreEqual(" Iron Sword:1 Iron Sword:1 Ruby:123 Spirit Orb:5", view.summaryText);
                SetCounts(1001, 1, 1001, 1, 2001, 1234, 3001, 5);
                Assert.AreEqual(" Iron Sword:1 Iron Sword:1 Ruby:1234", view.summaryText);
            }
        }

        static T SideBagPage<T>(ItemBench bench, params string[] slotNames) where T : BagPageView
        {
            GameObject page = bench.Child("side page");
            page.SetActive(false);
            foreach (string name in slotNames)
            {
                GameObject cell = UIKitTools.AddChild(page);
                cell.name = name;
                UIKitTools.AddChild(cell).AddComponentOfType<ItemIcon>();
                if (typeof(T) == typeof(Bag2GridView))
                    cell.AddComponentOfType<Bag2ItemSlot>();
                else
                    cell.AddComponentOfType<PickItemSlot>();
            }
            var view = page.AddComponentOfType<T>();
            page.SetActive(true);
            return view;
        }

        [Test]
        public void Bag2OrdersItsCellsByNameAndRefreshesAfterEachEvent()
        {
            using (var bench = new ItemBench())
            {
                Hub.inventory.SetBag2Size(2);
                var view = SideBagPage<Bag2GridView>(bench, "slot 2", "slot 10", "slot 1");
                CollectionAssert.AreEqual(new[] { "slot 1", "slot 10", "slot 2" }, view.GetSlots().Select(s => s.GameObjectGetter().name).ToArray(),
                    "culture-sensitive order: ...10 before ...2");
                Assert.IsTrue(view.GetSlots()[2].locked, "beyond the bag's 2 cells");
                Hub.inventory.bags[2].SetItemAt(1, ItemBench.Item(1001, 1, 3));
                GameEventHub.RaiseSignal177(0);
                Assert.IsNotNull(view.GetSlots()[1].GetData(), "the cells-changed event refreshes");
                Hub.inventory.SetBag2Size(3);
                GameEventHub.RaiseSignal149();
                Assert.IsFalse(view.GetSlots()[2].locked);
            }
        }

        [Test]
        public void Bag3RaisesTheItemActionAfterARemoval()
        {
            using (var bench = new ItemBench())
            {
                Hub.inventory.SetBag3Size(9);
                var view = SideBagPage<Bag3GridView>(bench, "a", "b");
                ClientItem ore = ItemBench.Item(6001, 5, 4);
                Hub.inventory.bags[3].SetItemAt(1, ore);
                ore.position = ItemBag.Pack(3, 1);
                GameEventHub.ForwardGuideRecord(ore);
                Assert.AreSame(ore, view.GetSlots()[1].GetData());
                var actions = new List<object[]>();
                Hub.Signal127 += (item, mode) => actions.Add(new[] { item, mode });
                GameEventHub.RaiseSignal175(ore, ItemBag.Pack(3, 1));
                Assert.IsNull(view.GetSlots()[1].GetData());
                Assert.AreEqual(1, actions.Count);
                Assert.IsNull(actions[0][0]);
                Assert.AreEqual(0, actions[0][1]);
            }
        }

        [Test]
        public void TheSortButtonAsksOnlyWhenTheBagIsOutOfOrder()
        {
            using (var bench = new ItemBench())
            {
                bench.Connect();
                Hub.inventory.SetBag0Size(8);
                var button = bench.Child("sort").AddComponentOfType<BagSortButton>();
                ItemBench.Put(0, 0, ItemBench.Item(1001, 1, 1));
                ItemBench.Put(0, 1, ItemBench.Item(2001, 1, 2));
                ClientItem orb = ItemBench.Put(0, 2, ItemBench.Item(3001, 1, 3));
                button.OnClick();
                Hub.inventory.PutItem(ItemBag.Pack(0, 3), orb);
                Hub.inventory.PutItem(ItemBag.Pack(0, 2), null);
                button.enabled = false;
                button.OnClick();
                button.enabled = true;
                button.OnClick();
                CollectionAssert.AreEqual(new[] { "10210 SocketStruct091 {}" }, bench.Requests(1, 10210),
                    "cells 0, 1, 2: nothing; disabled: nothing; cells 0, 1, 3: the sort of bag 0");
            }
        }

        [Test]
        public void TheCountLabelFollowsItsOwnBagOnly()
        {
            using (var bench = new ItemBench())
            {
                Hub.inventory.SetBag0Size(10);
                Hub.inventory.SetBag2Size(4);
                UITextWidget text = CountLabel(bench, "count label", 0);
                UITextWidget gems = CountLabel(bench, "gem count label", 2);
                Assert.AreEqual("0/10", text.GetText());
                Assert.AreEqual("0/4", gems.GetText(), "the gem bag's label counts bag 2");

                ClientItem ring = ItemBench.Put(2, 1, ItemBench.Item(1003, 1, 5));
                text.SetText("unchanged");
                GameEventHub.ForwardGuideRecord(ring);
                Assert.AreEqual("unchanged", text.GetText(), "an item added to bag 2");
                Assert.AreEqual("1/4", gems.GetText());
                ItemBench.Put(0, 4, ring);
                GameEventHub.RaiseSignal178(ring, ItemBag.Pack(2, 1));
                Assert.AreEqual("1/10", text.GetText(), "moved from bag 2 into bag 0");
                Assert.AreEqual("0/4", gems.GetText());
                Hub.inventory.SetBag2Size(5);
                GameEventHub.RaiseSignal149();
                Assert.AreEqual("0/5", gems.GetText(), "a cell bought for the gem bag");
            }
        }

        // A count label of that bag, made active, and the text it writes.
        static UITextWidget CountLabel(ItemBench bench, string name, int bag)
        {
            GameObject labelObject = bench.Child(name);
            labelObject.SetActive(false);
            GameObject pair = UIKitTools.AddChild(labelObject);
            UIKitTools.AddWidget<UITextWidget>(pair);
            pair.AddComponentOfType<CountPairText>();
            labelObject.AddComponentOfType<BagCountLabel>().bag = bag;
            labelObject.SetActive(true);
            return pair.SearchComponentInChildren<UITextWidget>();
        }
    }
}
