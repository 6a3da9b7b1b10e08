// The copy entry dialog: its mode by the tapped node's kind, the difficulty tabs, the level gate,
// entering at once or through 10601 behind the waiting mask, the paid sweep of a sweep-only copy,
// the drops with mode 2's extras (named, with their tips), the day's sweep count, and its close
// standing for its window's.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Copies;
using GameScripts.GameData.Items;
using GameScripts.Tables;
using UIKitTestSupport;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Windows;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class CopyEntryDialogTests
    {
        CopyBench copies;

        static GameEventHub Hub { get { return CopyBench.Hub; } }
        static GameCopyCatalog Catalog { get { return CopyBench.Catalog; } }

        [SetUp] public void Open() { copies = new CopyBench(); }

        [TearDown] public void Close() { copies.Dispose(); }

        static GameObject Prefab(string path) { return ScreenResources.LoadPrefab(path); }

        CopyEntryDialog Dialog()
        {
            return UIKitTools.AddChild(copies.Child("dialogs"), Prefab(CopyMapNode.EntryDialogPath)).GetComponent<CopyEntryDialog>();
        }

        static bool Takes(GameObject tab) { return tab.GetComponent<Collider>().enabled; }

        static string TabSprite(GameObject tab) { return CopyEntryDialog.FindChild(tab, CopyEntryDialog.TabChildName).GetComponent<UIImageWidget>().GetSpriteName(); }

        [TestCase(CopyMapNode.SpecialKind, true, 2)]
        [TestCase(CopyMapNode.HighSpecialKind, false, 3)]
        [TestCase(CopyMapNode.PlainKind, false, 1)]
        [TestCase(CopyMapNode.PortraitKind, false, 1)]
        public void TheNodeKindChoosesTheDialogsMode(int kind, bool sweepOnly, int mode)
        {
            GameObject parent = copies.Child("map");
            var node = UIKitTools.AddChild(parent, Prefab(CopyChapterMap.NodePrefabPath)).GetComponent<CopyMapNode>();
            node.entryDialogParent = parent;
            node.Setup(kind, 1002, "copy 1002", 1, "", new int[3], 1);
            node.OnClick();
            CopyEntryDialog dialog = parent.ComponentsInChildren<CopyEntryDialog>(true).Single();
            Assert.AreEqual(sweepOnly, dialog.sweepOnly);
            Assert.AreEqual(mode, dialog.mode);
            Assert.AreEqual("copy 1002", dialog.nameLabel.GetText());
        }

        // The tabs as "<active><takes taps>" for tabs 1, 2, 3 of a mode-1 dialog of the copy.
        [TestCase(1002, new int[0], "++,+-,+-", Description = "no harder copy: tabs 2 and 3 refused")]
        [TestCase(1001, new int[0], "++,+-,+-", Description = "the base copy not cleared")]
        [TestCase(1001, new[] { 1001 }, "++,++,+-", Description = "the base cleared, the second not")]
        [TestCase(1001, new[] { 1001, 1101 }, "++,++,++")]
        public void TheTabsFollowTheClearedCopies(int copyId, int[] cleared, string tabs)
        {
            foreach (int id in cleared)
                CopyBench.Pass(1, id, 1);
            CopyEntryDialog dialog = Dialog();
            dialog.Setup(copyId, "copy", 0, 1);
            Assert.AreEqual(tabs, string.Join(",", new[] { dialog.tab1, dialog.tab2, dialog.tab3 }.Select(t => (t.activeSelf ? "+" : "-") + (Takes(t) ? "+" : "-")).ToArray()));
            Assert.AreEqual(CopyEntryDialog.TabSelectedSprite, TabSprite(dialog.tab1));
            Assert.AreEqual(Takes(dialog.tab2) ? CopyEntryDialog.TabNormalSprite : CopyEntryDialog.TabDisabledSprite, TabSprite(dialog.tab2));
            Assert.AreEqual(FixtureTexts.Format(CopyEntryDialog.TitleText), dialog.titleLabel.GetText());
            Assert.AreEqual(FixtureTexts.Format(CopyEntryDialog.Subtitle), dialog.subtitleLabel.GetText());
            if (Takes(dialog.tab2))
            {
                dialog.ShowTab2();
                Assert.AreEqual(1101, dialog.copyId);
                Assert.AreEqual(CopyEntryDialog.TabSelectedSprite, TabSprite(dialog.tab2));
                Assert.AreEqual(CopyEntryDialog.TabNormalSprite, TabSprite(dialog.tab1));
            }
        }

        [Test]
        public void ModeTwoShowsOnlyTheSecondTabAndUpToFiveDrops()
        {
            CopyBench.SetCell(3001, "part1", 1001);
            CopyBench.SetCell(3001, "part2", 1002);
            CopyBench.SetCell(3001, "part3", 99999);
            Catalog.extraDropFlag = 1;
            Catalog.extraDrops = new List<int> { 1003, 88888, 1004, 2001, 2002 };
            GameEventHub.selectedCopyId = 3001;
            Hub.sweepRecords.counts.Add(new SweepCount { copyId = 3001, count = 2 });
            CopyEntryDialog dialog = Dialog();
            dialog.Setup(3001, "copy 3001", 1, 2);
            Assert.AreEqual("-,+,-", string.Join(",", new[] { dialog.tab1, dialog.tab2, dialog.tab3 }.Select(t => t.activeSelf ? "+" : "-").ToArray()));
            Assert.IsFalse(Takes(dialog.tab2), "the second tab takes no taps");
            Assert.AreEqual(FixtureTexts.Format(2023), dialog.subtitleLabel.GetText());
            Assert.AreEqual(5, dialog.dropCount, "1001 and 1002, then 1003, 1004 and 2001 of the extras; ids without a row do not count");
            Assert.AreEqual(new[] { 1001, 1002, 1003, 1004, 2001 }, dialog.dropSlots.Select(s => s.GetData().GetId()).ToArray());
            // Each drop is named under its icon, and a tap on its slot shows the item's tip.
            Assert.AreEqual(new[] { 1001, 1002, 1003, 1004, 2001 }.Select(id => ItemTables.Items.GetCell(id, ExlColumnIndex007.name) as string).ToArray(),
                dialog.dropSlots.Select(s => s.nameText.GetText()).ToArray());
            Assert.IsFalse(dialog.dropSlots.Any(s => string.IsNullOrEmpty(s.nameText.GetText())));
            ClientItemSeed tipped = null;
            Hub.Signal146 += (sender, data, position, size) => tipped = data;
            dialog.dropSlots[1].GameObjectGetter().SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
            Assert.AreEqual(1002, tipped != null ? tipped.GetId() : -1);
            Assert.AreEqual(FixtureTexts.Format(CopyEntryDialog.SweepCountText) + " 2/3", dialog.titleLabel.GetText());
            Assert.AreEqual(Color.Green, dialog.titleLabel.GetColor());
        }

        // Opened in a stacked window, the dialog's close is the one shown; the back key closes the
        // dialog first, which gives the window its close again, and the window next.
        [Test]
        public void TheDialogsCloseStandsForTheWindowsAndTheBackKeyClosesTheDialogFirst()
        {
            WindowStack stack = copies.bench.root.AddComponentOfType<WindowStack>();
            GameObject window = copies.Child("chapter window");
            GameObject windowClose = UIKitTools.AddChild(window);
            windowClose.AddComponentOfType<WindowCloseButton>();
            stack.windows.Add(window);
            CopyEntryDialog dialog = UIKitTools.AddChild(window, Prefab(CopyMapNode.EntryDialogPath)).GetComponent<CopyEntryDialog>();
            ScriptedInput.Frame();
            Assert.IsFalse(windowClose.activeSelf, "one close while the dialog is open");
            Assert.IsTrue(OverlayRequests.CloseTopWindow());
            ScriptedInput.Frame();
            Assert.IsTrue(dialog == null, "the back key closes the dialog");
            Assert.IsTrue(windowClose.activeSelf);
            Assert.AreEqual(1, stack.windows.Count);
            Assert.IsTrue(OverlayRequests.CloseTopWindow());
            Assert.IsEmpty(stack.windows);
            Assert.IsFalse(OverlayRequests.CloseTopWindow());
        }

        [Test]
        public void ModeThreeShowsTheCopysFiguresAndThePlayersIcon()
        {
            GameObject[] info = Enumerable.Range(0, 4).Select(i => copies.Child("info " + i)).ToArray();
            for (int i = 0; i < 3; i++)
                RewardWidgets.TextUnder(info[i], "figure");
            UIKitTools.AddChild(info[3]).AddComponentOfType<UITextureWidget>();
            Hub.selfInfo = new socket_struct.SocketStruct102 { Field3 = 10, Field6 = 42, Field28 = "item/orb" };
            CopyEntryDialog dialog = Dialog();
            dialog.infoObjects = info;
            dialog.Setup(20001, "copy 20001", 0, 3);
            Assert.AreEqual(new[] { "7", "8", "42" }, info.Take(3).Select(o => o.SearchComponentInChildren<UITextWidget>().GetText()).ToArray());
            UITextureWidget icon = info[3].SearchComponentInChildren<UITextureWidget>();
            Assert.AreEqual("icon item orb", icon.GetMaterial().MainTextureGetter().name);
            Assert.AreEqual(CopyEntryDialog.IconDepth, icon.GetDepth());
            Assert.IsTrue(info.All(o => o.activeSelf), "mode 3 shows the figures");
            Assert.IsFalse(dialog.modeObject.activeSelf);
        }

        [Test]
        public void ALevelBelowTheRequirementIsRefusedAndNothingIsSent()
        {
            FixtureTexts.SetRow(CopyEntryDialog.LevelText, "T2018|{0}", 2);
            var texts = new List<string>();
            Hub.TextMessage += (id, text, kind) => texts.Add(text);
            CopyEntryDialog dialog = Dialog();
            dialog.Setup(1001, "copy 1001", 0, 1);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                dialog.Enter();
                server.Pump(() => false, 300);
                Assert.IsFalse(server.Requests().Any(r => r.id == 10601));
            }
            Assert.AreEqual(new[] { "T2018|11" }, texts.ToArray());
            Assert.IsFalse(GameEventHub.copyEntryPending);
            Assert.AreEqual(-1, GameEventHub.selectedCopyId);
        }

        [Test]
        public void DirectEntryLoadsTheBattleScene()
        {
            Hub.enterCopiesDirectly = true;
            CopyEntryDialog dialog = Dialog();
            dialog.Setup(1002, "copy 1002", 0, 1);
            dialog.Enter();
            Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, copies.loadedScenes.ToArray());
            Assert.AreEqual("Battle", Hub.targetSceneName);
            Assert.AreEqual(CopyEntryDialog.BattleScene, Hub.GetCurrentScene());
            Assert.AreEqual(1002, GameEventHub.selectedCopyId);
            Assert.AreEqual(1, Hub.copySelection.kind);
            Assert.IsTrue(GameEventHub.copyEntryPending);
        }

        [Test]
        public void OtherwiseTheEntryIsRequestedBehindTheWaitingMask()
        {
            CopyEntryDialog dialog = Dialog();
            dialog.Setup(1002, "copy 1002", 0, 1);
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                dialog.Enter();
                Assert.AreEqual("1002", server.WaitFor(10601, 1)[0].Field(1));
            }
            Assert.IsEmpty(copies.loadedScenes);
            Assert.IsTrue(WaitMask.maskObject != null && WaitMask.maskObject.activeSelf);
            Assert.AreEqual(10f, WaitMask.remaining);
        }

        [Test]
        public void ASweepOnlyCopyAsksForThePaidSweep()
        {
            FixtureTexts.SetRow(CopyEntryDialog.PaidSweepText, "T2024|{0}", 0);
            CopyEntryDialog dialog = Dialog();
            dialog.Setup(3001, "copy 3001", 1, 2);
            dialog.OpenSweep();
            ToastPopup notice = dialog.ComponentsInChildren<ToastPopup>(true).Single();
            Assert.AreEqual("T2024|10", notice.GetText());
            Assert.IsEmpty(dialog.TransformGetter().parent.GameObjectGetter().ComponentsInChildren<CopySweepPanel>(true), "no sweep panel");
            using (BenchServer server = copies.bench.StartServer())
            {
                server.Connect();
                notice.secondCallback();
                Assert.AreEqual("3001", server.WaitFor(10610, 1)[0].Field(1));
            }
            Assert.IsFalse(dialog.sweepButton.GetComponent<Collider>().enabled, "locked sweeps take no second tap");
        }
    }
}
