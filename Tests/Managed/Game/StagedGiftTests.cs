// The staged gift's icon and panel: the icon by stage and state, the rewards chosen by class, the
// reward dialog text, the condition, and the action button's claim, level gate and allowed targets.
using System.Linq;
using GameScreenBench;
using GameScripts;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Screens;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Rewards;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class StagedGiftTests
    {
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }
        // A currency's label as the reward lists name it: its caption and amount.
        static string Named(int captionId, int amount) { return ExlTableSet.LookupText(captionId) + RewardTexts.Separator + amount; }

        [SetUp]
        public void Open()
        {
            bench = new ScreenBench();
            Singleton<ResourceModeConfig>.instance.resourceMode = AssetSource.FromResources;
            Singleton<ExlTableSet>.instance.LoadAll();
            FixtureTexts.Install();
            FixtureTexts.SetRow(StagedGiftPanel.LevelTextId, "T8000|{0}", 0);
            Hub.ResetState();
            Hub.selfInfo = new SocketStruct102 { Field3 = 25, Field5 = 2 };
            // Item 1002 is for class 2 alone; 1001 and 1004 for no single class; 1003 for any.
            ItemTables.Items.GetRow(1002).cells[ExlColumnIndex007.classMask] = 1 << 2;
            var columns = new[] { "id", StagedGiftTable.LevelColumn, StagedGiftTable.ConditionColumn, StagedGiftTable.CaptionColumn, StagedGiftTable.ActionColumn }.ToList();
            for (int g = 1; g <= StagedGiftTable.GroupCount; g++)
                columns.AddRange(new[] { "kind" + g, "items" + g, "amount" + g });
            StagedGiftTable.Instance.table = RewardWidgets.Table(columns.ToArray(),
                new object[] { 10, 0, 1, "go", "panel:ui/rewards/daily rewards", 0, "", 0, 1, "", 500, 3, "1001,1002,1003", 2, 3, "1001,1004", 1, 9, "", 7 },
                new object[] { 20, 30, 2, "go", "panel:ui/rewards/daily rewards,7", 3, "1003", 1, 0, "", 0, 0, "", 0, 0, "", 0, 0, "", 0 },
                new object[] { 30, 0, 3, "go", "scene:../secret", 2, "", 40, 0, "", 0, 0, "", 0, 0, "", 0, 0, "", 0 });
        }

        [TearDown]
        public void Close()
        {
            StagedGiftTable.Instance.table = null;
            bench.Dispose();
        }

        StagedGiftIcon Icon()
        {
            var icon = bench.Child("gift icon").AddComponentOfType<StagedGiftIcon>();
            icon.shownA = bench.Child("shown a");
            icon.shownB = bench.Child("shown b");
            icon.stageImage = bench.Child("stage image").AddComponentOfType<UIImageWidget>();
            return icon;
        }

        StagedGiftPanel Panel()
        {
            var panel = bench.Child("gift panel").AddComponentOfType<StagedGiftPanel>();
            panel.conditionMarks = Enumerable.Range(1, 3).Select(k => bench.Child("mark " + k)).ToArray();
            panel.conditionText = RewardWidgets.Text(bench, "condition");
            panel.actionCaption = bench.Child("caption").AddComponentOfType<UITextSetter>();
            panel.actionCaption.textWidget = panel.actionCaption.GameObjectGetter().AddComponentOfType<UITextWidget>();
            panel.rewardSlots = Enumerable.Range(0, 5).Select(k =>
            {
                GameObject cell = bench.Child("slot " + k);
                cell.transform.LocalPositionSetter(new Vector3(60 * k - 120, 30, 0));
                RewardWidgets.TextUnder(cell, "count");
                cell.AddComponentOfType<ItemSlotEx>();
                return cell;
            }).ToArray();
            return panel;
        }

        static string Shown(StagedGiftIcon icon) { return icon.shownA.activeSelf + "/" + icon.shownB.activeSelf + " " + icon.stageImage.GetSpriteName(); }

        [Test]
        public void TheIconFollowsTheStage()
        {
            StagedGiftIcon icon = Icon();
            GameEventHub.SetGiftStage(20);
            icon.Refresh();
            Assert.AreEqual("True/True " + StagedGiftIcon.StageSprites[1], Shown(icon));
            GameEventHub.SetGiftStageState(1);
            icon.Refresh();
            Assert.AreEqual("True/True " + StagedGiftIcon.CommonSprite, Shown(icon));
            GameEventHub.SetGiftStage(40);
            icon.Refresh();
            Assert.AreEqual("True/True " + StagedGiftIcon.CommonSprite, Shown(icon), "an unknown stage keeps the icon");
            GameEventHub.SetGiftStage(GameEventHub.NoGiftStage);
            icon.Refresh();
            Assert.AreEqual("False/False " + StagedGiftIcon.CommonSprite, Shown(icon));
            StagedGiftTable.Instance.table = RewardWidgets.Table(new[] { "id" }, new object[] { 99 });
            GameEventHub.SetGiftStage(30);
            icon.Refresh();
            Assert.IsFalse(icon.shownA.activeSelf, "a stage without a gift row hides the icon");
        }

        [TestCase("1001,1002,1003", 2, 1002)]
        [TestCase("1001,1002,1003", 1, 1003)]
        [TestCase("1001,1004", 2, 0)]
        [TestCase("x,99999,1003", 0, 1003)]
        public void TheItemIsTheFirstForThePlayersClass(string list, int classNumber, int chosen)
        {
            Assert.AreEqual(chosen, StagedGiftTable.ChooseItem(list, classNumber));
        }

        [Test]
        public void TheClaimedGiftListsItsRewardsAndHides()
        {
            StagedGiftIcon icon = Icon();
            GameObject dialogs = bench.Child(StagedGiftIcon.DialogParentName);
            GameEventHub.SetGiftStage(10);
            icon.Refresh();
            icon.OnGiftClaimed();
            ToastPopup dialog = dialogs.ComponentsInChildren<ToastPopup>(true).Single();
            var helm = new GameScripts.GameData.Items.ClientItem();
            helm.Load(1002);
            Assert.AreEqual(string.Join(StagedGiftIcon.Separator, new[] { string.Format(StagedGiftIcon.AmountFormat, T(3003), 500),
                helm.GetColoredName() + StagedGiftIcon.CountSeparator + "2", string.Format(StagedGiftIcon.AmountFormat, T(9169), 7) }), dialog.GetText(),
                "kinds 0 and an item of no class add nothing and no separator; a currency shows its amount");
            Assert.AreEqual(T(StagedGiftIcon.TitleTextId), dialog.titleLabel.GetText());
            Assert.IsFalse(icon.shownA.activeSelf);
        }

        [Test]
        public void ThePanelShowsTheStagesRewardsAndCondition()
        {
            GameEventHub.SetGiftStage(10);
            StagedGiftPanel panel = Panel();
            panel.Refresh();
            Assert.AreEqual(1002, panel.rewardSlots[2].GetComponent<ItemSlotEx>().GetStackItem().GetId());
            Assert.AreEqual(1, panel.rewardSlots[2].GetComponent<ItemSlotEx>().GetStackItem().hideValueLine);
            Assert.AreEqual(new[] { "", Named(3003, 500), "Bronze Helm x2", "", Named(9169, 7) }, panel.rewardSlots.Select(s => s.GetComponent<ItemSlotEx>().GetCountText().GetText()).ToArray(),
                "a group of kind 0 or without an item for the class shows no label; the others their reward's name and count");
            Assert.AreEqual(new[] { false, true, true, false, true }, panel.rewardSlots.Select(s => s.activeSelf).ToArray(), "no bare cells");
            Assert.AreEqual(new[] { -100f, 0f, 100f }, new[] { 1, 2, 4 }.Select(k => ScreenBench.LocalPosition(panel.rewardSlots[k]).x).ToArray(),
                "the shown cells centred on the row, a name's width apart where the row has room");
            Assert.AreEqual(new[] { true, false, false }, panel.conditionMarks.Select(m => m.activeSelf).ToArray());
            Assert.AreEqual(T(9716), panel.conditionText.GetText());
            Assert.AreEqual("go", panel.actionCaption.textWidget.GetText(), "state 0 shows the row's caption");
            GameEventHub.SetGiftStageState(1);
            panel.Refresh();
            Assert.AreEqual(T(StagedGiftPanel.ClaimCaptionId), panel.actionCaption.textWidget.GetText());
            panel.ShowCondition(4);
            Assert.IsFalse(panel.conditionMarks.Any(m => m.activeSelf), "another kind shows no mark");
        }

        [Test]
        public void TheActionButtonClaimsGatesByLevelAndOpensOnlyAllowedTargets()
        {
            WindowStack stack = bench.root.AddComponentOfType<WindowStack>();
            StagedGiftPanel panel = Panel();
            using (BenchServer server = bench.StartServer())
            {
                server.Connect();
                GameEventHub.SetGiftStage(10);
                GameEventHub.SetGiftStageState(1);
                panel.Refresh();
                panel.OnActionButton();
                GameEventHub.SetGiftStage(20);
                GameEventHub.SetGiftStageState(1);
                panel.Refresh();
                panel.OnActionButton();
                Assert.AreEqual(new[] { "10", "20" }, server.WaitFor(12211, 2).Select(r => r.Field(1)).ToArray());
            }
            GameEventHub.SetGiftStageState(0);
            panel.OnActionButton();
            Assert.AreEqual("T8000|30", panel.GameObjectGetter().ComponentsInChildren<ToastPopup>(true).Single().GetText(), "level 25 of 30");
            Assert.AreEqual("", stack.panelArgument);

            Hub.selfInfo = new SocketStruct102 { Field3 = 30, Field5 = 2 };
            panel.OnActionButton();
            Assert.AreEqual("7", stack.panelArgument, "an allowed panel with its argument");
            stack.panelArgument = "";
            int action;
            StagedGiftTable.Instance.table.TryGetColumnIndex(StagedGiftTable.ActionColumn, out action);
            StagedGiftTable.Instance.table.GetRow(20).cells[action] = "panel:ui/secret/admin panel,9";
            panel.OnActionButton();
            Assert.AreEqual("", stack.panelArgument, "a panel outside the allow-list is refused");
        }
    }
}
