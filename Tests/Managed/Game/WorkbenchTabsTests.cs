// The item workbench's tabs and arrow pager on the item bench: the page each tab shows, the pick
// lists the tabs prepare, the page query on the test game server, and the strip's stops.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Screens.Workbench;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    public class CopyButtonPresses : MonoBehaviour
    {
        public int pressed;

        void OnClick() { pressed++; }
    }

    [TestFixture]
    public class WorkbenchTabsTests
    {
        static WorkbenchTabs Tabs(ItemBench bench)
        {
            var tabs = bench.Child("tabs").AddComponentOfType<WorkbenchTabs>();
            GameObject evolveParent = bench.Child("evolve parent");
            tabs.evolvePanel = UIKitTools.AddChild(evolveParent).AddComponentOfType<EquipEvolvePanel>();
            tabs.page1 = bench.Child("page 1");
            tabs.page1.AddComponentOfType<EquipmentPickList>().extraSetting = bench.Child("extra");
            tabs.page2 = bench.Child("page 2");
            tabs.page3 = bench.Child("page 3");
            tabs.page3.AddComponentOfType<RefinePickList>();
            return tabs;
        }

        static string Shown(WorkbenchTabs tabs)
        {
            var pages = new[] { tabs.evolvePanel.TransformGetter().parent.GameObjectGetter(), tabs.page1, tabs.page2, tabs.page3 };
            return string.Join("", Enumerable.Range(0, 4).Where(i => pages[i].activeSelf).Select(i => i.ToString()).ToArray());
        }

        [Test]
        public void EachTabShowsItsPageAndATabOutsideTheFourChangesNothing()
        {
            using (var bench = new ItemBench())
            {
                WorkbenchTabs tabs = Tabs(bench);
                Assert.AreEqual(-1, tabs.currentTab);
                tabs.SetUp();
                Assert.AreEqual(new Vector3(102f, 46f, 1f), tabs.selectedSize);
                Assert.AreEqual("0", Shown(tabs));
                tabs.OnTab2();
                Assert.AreEqual("2", Shown(tabs));
                tabs.ShowTab(4);
                Assert.AreEqual(2, tabs.currentTab);
                Assert.AreEqual("2", Shown(tabs));
                tabs.OnTab0();
                Assert.AreEqual(0, tabs.currentTab);
                Assert.AreEqual("0", Shown(tabs));
            }
        }

        [Test]
        public void OnlyTheShownTabsButtonWearsTheSelectedFace()
        {
            using (var bench = new ItemBench())
            {
                WorkbenchTabs tabs = Tabs(bench);
                tabs.tab0Face = bench.Child("face 0").AddComponentOfType<UIImageWidget>();
                tabs.tab1Face = bench.Child("face 1").AddComponentOfType<UIImageWidget>();
                tabs.tab2Face = bench.Child("face 2").AddComponentOfType<UIImageWidget>();
                tabs.tab3Face = bench.Child("face 3").AddComponentOfType<UIImageWidget>();
                var faces = new[] { tabs.tab0Face, tabs.tab1Face, tabs.tab2Face, tabs.tab3Face };
                tabs.SetUp();
                Assert.AreEqual(new[] { "tab selected", "tab", "tab", "tab" }, faces.Select(f => f.GetSpriteName()).ToArray());
                tabs.OnTab2();
                Assert.AreEqual(new[] { "tab", "tab", "tab selected", "tab" }, faces.Select(f => f.GetSpriteName()).ToArray());
                tabs.ShowTab(4);
                Assert.AreEqual(new[] { "tab", "tab", "tab selected", "tab" }, faces.Select(f => f.GetSpriteName()).ToArray());
            }
        }

        [Test]
        public void Tabs1And3PrepareTheirPickLists()
        {
            using (var bench = new ItemBench())
            {
                WorkbenchTabs tabs = Tabs(bench);
                tabs.OnTab1();
                Assert.AreEqual("1", Shown(tabs));
                Assert.IsTrue(tabs.pickList.filled, "the equipment pick list was prepared");
                Assert.IsFalse(((GameObject)tabs.pickList.extraSetting).activeSelf, "its entries' extra object hidden");
                tabs.OnTab3();
                Assert.AreEqual("3", Shown(tabs));
                Assert.IsTrue(tabs.refineList.filled, "the refine pick list was prepared");
            }
        }

        [Test]
        public void ThePageQuerySends10210WithTwo()
        {
            using (var bench = new ItemBench())
            using (BenchServer server = bench.bench.StartServer())
            {
                server.Connect();
                Tabs(bench).SendPageQuery();
                List<BenchRequest> sent = server.WaitFor(10210, 1);
                Assert.AreEqual("2", sent.Single().Field(1));
            }
        }

        static ArrowPager Pager(ItemBench bench, string direction)
        {
            var pager = bench.Child("pager " + direction).AddComponentOfType<ArrowPager>();
            pager.direction = direction;
            GameObject strip = bench.Child("strip");
            strip.AddComponentOfType<UIGridLayout>().cellWidth = 89f;
            pager.strip = strip.transform;
            pager.firstButton = RewardWidgets.Button(bench.Child("first")).GameObjectGetter();
            pager.secondButton = RewardWidgets.Button(bench.Child("second")).GameObjectGetter();
            pager.SetUp();
            return pager;
        }

        static bool Enabled(GameObject button) { return button.GetComponent<UIStateButton>().IsEnabled; }

        [Test]
        public void TheStripStopsTwoStepsBeforeItsEndAndAtItsStart()
        {
            using (var bench = new ItemBench())
            {
                ArrowPager towardsEnd = Pager(bench, ArrowPager.TowardsEnd);
                Assert.AreEqual(-623f, towardsEnd.endX);
                Assert.IsFalse(Enabled(towardsEnd.secondButton), "set-up disables the second button");
                var stops = new List<float>();
                for (int i = 0; i < 7; i++)
                {
                    towardsEnd.OnArrow();
                    stops.Add(towardsEnd.strip.LocalPositionGetter().x);
                }
                CollectionAssert.AreEqual(new[] { -89f, -178f, -267f, -356f, -445f, -445f, -445f }, stops);

                ArrowPager towardsStart = Pager(bench, ArrowPager.TowardsStart);
                towardsStart.strip = towardsEnd.strip;
                towardsStart.SetUp();
                stops.Clear();
                for (int i = 0; i < 6; i++)
                {
                    towardsStart.OnArrow();
                    stops.Add(towardsStart.strip.LocalPositionGetter().x);
                }
                CollectionAssert.AreEqual(new[] { -356f, -267f, -178f, -89f, 0f, 0f }, stops);
                Assert.IsFalse(Enabled(towardsStart.firstButton), "at the start the first button goes off");

                towardsStart.UpdateButtons();
                Assert.IsTrue(Enabled(towardsStart.secondButton) && Enabled(towardsStart.firstButton), "0 is within both slacks");
                towardsStart.strip.LocalPositionSetter(new Vector3(-60f, 0f, 0f));
                towardsStart.UpdateButtons();
                Assert.IsFalse(Enabled(towardsStart.firstButton), "52 units past the start");
            }
        }

        [Test]
        public void TheCopyShortcutOpensAnOpenCopyAndOtherwiseSaysItIsClosed()
        {
            using (var bench = new ItemBench())
            {
                CopyShortcutButton.table = RewardWidgets.Table(new[] { "id", "copy" }, new object[] { 1, 1101 }, new object[] { 2, 1102 });
                try
                {
                    var shortcut = bench.bench.root.AddComponentOfType<CopyShortcut>();
                    shortcut.copyButton = bench.Child("copy button");
                    var counter = shortcut.copyButton.AddComponentOfType<CopyButtonPresses>();
                    GameScripts.GameData.Copies.GameCopyCatalog catalog = ItemBench.Hub.gameCopyCatalog;
                    catalog.openCopies[1] = new List<int> { 1101 };
                    var button = bench.Child("shortcut").AddComponentOfType<CopyShortcutButton>();
                    foreach (int row in new[] { 0, 9 })
                    {
                        button.SetRowId(row);
                        button.OnPress();
                    }
                    Assert.AreEqual(new[] { 0, -1 }, new[] { counter.pressed, catalog.valueC }, "row 0 and a missing row do nothing");
                    Assert.AreEqual(0, bench.bench.dialogRoot.transform.childCount);

                    button.SetRowId(2);
                    button.OnPress();
                    Assert.AreEqual(1, bench.bench.dialogRoot.transform.childCount, "a closed copy's notice");
                    Assert.AreSame(bench.bench.dialogRoot.transform, button.noticeParent);
                    Assert.AreEqual(-1, catalog.valueC);

                    button.SetRowId(1);
                    button.OnPress();
                    Assert.AreEqual(new[] { 1, 1101, 1 }, new[] { counter.pressed, catalog.valueC, catalog.openMode }, "pressed once, chosen, opened by the shortcut");
                    Assert.IsFalse(shortcut.copyButton.activeSelf);
                }
                finally
                {
                    CopyShortcutButton.table = null;
                }
            }
        }
    }
}
