// The role training screen on the screen bench: the bonuses by level, the level cap, the last stage,
// the bonus base in digits, the stage nodes, and the training results, the training information and
// the item use against the test server.
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Training;
using GameScripts.GameState;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Training;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class RoleTrainingTests
    {
        ItemBench items;
        ScreenBench bench;

        static GameEventHub Hub { get { return ScreenBench.Hub; } }
        static string T(int id) { return FixtureTexts.Format(id); }

        // stage, cap, points per action, required, base, limit, node
        static object[] Stage(int stage, int cap, int points, int required, int bonusBase, int limit)
        {
            return new object[] { stage, "stage " + stage, "about " + stage, cap, 601, points, 1, required, bonusBase, limit, stage, stage,
                                  -150, -20, 150, -20, 1, 1, 1, 1 };
        }

        [SetUp]
        public void Open()
        {
            items = new ItemBench();
            bench = items.bench;
            Hub.selfInfo = new SocketStruct102 { Field1 = 5, Field3 = 30 };
            TrainingTables tables = TrainingTables.Instance;
            tables.stageTable = RewardWidgets.Table(TrainingStage.Columns, Stage(1, 20, 10, 30, 50, 5), Stage(2, 40, 10, 60, 120, 10),
                                                    Stage(3, 60, 20, 100, 1234, 20));
            tables.nodeTable = RewardWidgets.Table(new[] { "id", "title", "info", "icon" },
                                                   Enumerable.Range(1, 3).Select(n => new object[] { n, "node " + n, "info " + n, "icon " + n }).ToArray());
            tables.figureTable = RewardWidgets.Table(new[] { "id", "texture" }, new object[] { 1, "look 1" });
            tables.nodeBonusTable = RewardWidgets.Table(new[] { "id", "attribute", "value" }, new object[] { 1, 1, 30 }, new object[] { 2, 11, 250 });
            tables.attributeTable = RewardWidgets.Table(new[] { "id", "name" }, new object[] { 1, "Might" }, new object[] { 11, "Critical" });
            Hub.roleTraining.Apply(0, 1, 12);
        }

        [TearDown]
        public void Close()
        {
            TrainingTables tables = TrainingTables.Instance;
            tables.stageTable = tables.nodeTable = tables.figureTable = tables.nodeBonusTable = tables.attributeTable = null;
            Hub.roleTraining = new RoleTrainingState();
            DungeonCounterFormat.Text = DungeonCounterFormat.Initial;
            items.Dispose();
        }

        static UITextWidget Label(GameObject parent, string name) { return RewardWidgets.TextUnder(parent, name); }

        // The screen with every widget it writes, started.
        RoleTrainingPanel Panel()
        {
            GameObject holder = bench.Child("training");
            holder.SetActiveRecursively(false);
            var panel = holder.AddComponentOfType<RoleTrainingPanel>();
            foreach (var field in typeof(RoleTrainingPanel).GetFields().Where(f => f.FieldType == typeof(UITextWidget)))
                field.SetValue(panel, Label(holder, field.Name));
            panel.levelSlider = UIKitTools.AddChild(holder).AddComponentOfType<UIValueSlider>();
            panel.pointsSlider = UIKitTools.AddChild(holder).AddComponentOfType<UIValueSlider>();
            panel.actionButton1 = RewardWidgets.Button(UIKitTools.AddChild(holder));
            panel.actionButton2 = RewardWidgets.Button(UIKitTools.AddChild(holder));
            panel.actionButton3 = RewardWidgets.Button(UIKitTools.AddChild(holder));
            panel.gainTextParent = UIKitTools.AddChild(holder);
            panel.noticeParent = UIKitTools.AddChild(holder);
            panel.popupParent = UIKitTools.AddChild(holder);
            panel.currentFigureAnchor = UIKitTools.AddChild(holder).transform;
            panel.nextFigureAnchor = UIKitTools.AddChild(holder).transform;
            panel.digitImages = Enumerable.Range(0, 5).Select(i => UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(holder))).ToArray();
            panel.stageNodes = Enumerable.Range(0, 3).Select(i =>
            {
                GameObject node = UIKitTools.AddChild(holder);
                node.AddComponentOfType<BoxCollider>();
                var item = node.AddComponentOfType<TrainingNodeItem>();
                item.icon = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(node));
                item.veil = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(node));
                item.marker = UIKitTools.AddChild(node).transform;
                item.stage = i + 1;
                return node;
            }).ToArray();
            holder.SetActiveRecursively(true);
            ScriptedInput.Frame();
            return panel;
        }

        static bool Tappable(GameObject node) { return node.GetComponent<Collider>().enabled; }

        [TestCase(50, 0.06f, 40, 119)]
        [TestCase(50, 0.014f, 40, 28)]
        [TestCase(120, 0.008f, 30, 28)]
        [TestCase(1234, 0.011f, 60, 814)]
        [TestCase(7, 0.006f, 0, 0)]
        public void ABonusIsTheBaseTimesTheSingleCoefficientTimesTheLevelTruncated(int bonusBase, float coefficient, int level, int bonus)
        {
            Assert.AreEqual(bonus, TrainingBonus.Of(bonusBase, coefficient, level));
        }

        [Test]
        public void TheLevelStopsAtTheStageCapAndTheBonusesFollowIt()
        {
            RoleTrainingPanel panel = Panel();
            Assert.AreEqual("20", panel.levelLabel.GetText(), "level 30 above the cap of 20");
            Assert.AreEqual(1f, panel.levelSlider.Value);
            Assert.AreEqual(20, panel.effectiveLevel);
            // base 50 x 20 / 10 = 100; the next stage's 120 x 30 / 10 = 360 at level 30 under its cap.
            Assert.AreEqual("+" + TrainingBonus.Of(100, 0.06f, 20), panel.bonusLabel1.GetText());
            Assert.AreEqual("+" + TrainingBonus.Of(360, 0.006f, 30), panel.nextBonusLabel5.GetText());
            Assert.AreEqual("+5", panel.limitLabel.GetText());
            Assert.AreEqual("+10", panel.nextLimitLabel.GetText());
            Assert.AreEqual("stage 2", panel.nextNameLabel.GetText());
            Assert.AreEqual(T(9489), panel.pointsStateLabel.GetText(), "12 of 30 points");
            Assert.AreEqual(12f / 30, panel.pointsSlider.Value, 1e-6);
            Assert.AreEqual("0", panel.itemCountLabelA.GetText(), "no training item held");
            CollectionAssert.AreEqual(new[] { true, true, false }, panel.stageNodes.Select(Tappable).ToArray(), "the reached node and the next");
            var next = panel.stageNodes[1].GetComponent<TrainingNodeItem>();
            Assert.AreEqual(new object[] { 1, 2, "icon 2" }, new object[] { next.kind, next.nodeId, next.icon.GetSpriteName() });
            Assert.IsTrue(panel.actionButton1.IsEnabled);

            Hub.selfInfo = new SocketStruct102 { Field1 = 5, Field3 = 12 };
            panel.Refresh();
            Assert.AreEqual("12", panel.levelLabel.GetText());
            Assert.AreEqual(12f / 20, panel.levelSlider.Value, 1e-6);
        }

        [Test]
        public void TheLastStageShowsItselfAsNextDisablesTheActionsAndLightsItsBaseInDigits()
        {
            Hub.roleTraining.Apply(0, 3, 100);
            RoleTrainingPanel panel = Panel();
            Assert.IsFalse(panel.actionButton1.IsEnabled || panel.actionButton2.IsEnabled || panel.actionButton3.IsEnabled);
            Assert.AreEqual("stage 3", panel.nextNameLabel.GetText());
            Assert.AreEqual(panel.bonusLabel2.GetText(), panel.nextBonusLabel2.GetText(), "the current stage's base and cap");
            Assert.AreEqual(T(9494), panel.pointsStateLabel.GetText(), "100 of 100 points");
            Assert.AreEqual(1f, panel.pointsSlider.Value);
            CollectionAssert.AreEqual(new[] { "1", "2", "3", "4" }, panel.digitImages.Take(4).Select(d => d.GetSpriteName()).ToArray());
            CollectionAssert.AreEqual(new[] { true, true, true, true, false }, panel.digitImages.Select(d => d.GameObjectGetter().activeSelf).ToArray());
            Assert.AreEqual(0, panel.digitCursor);
        }

        [Test]
        public void ATappedNodeOpensItsDetailWithTheBonusAndTheStage()
        {
            RoleTrainingPanel panel = Panel();
            GameObject prefab = bench.Child("detail prefab");
            prefab.SetActiveRecursively(false);
            var detail = prefab.AddComponentOfType<TrainingNodeDetailPopup>();
            detail.titleLabel = Label(prefab, "title");
            detail.infoLabel = Label(prefab, "info");
            detail.bonusLabel = Label(prefab, "bonus");
            detail.stageLabel = Label(prefab, "stage");
            detail.icon = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(prefab));
            detail.veil = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(prefab));
            detail.nextMarker = UIKitTools.AddChild(prefab).transform;
            panel.nodeDetailPrefab = prefab;
            FixtureTexts.SetRow(TrainingNodeDetailPopup.StageTextId, "T9523|{0}", 0);

            panel.OnNodeTapped(panel.stageNodes[1]);
            panel.nodeDetailWindow.SetActiveRecursively(true);
            ScriptedInput.Frame();
            var shown = panel.nodeDetailWindow.GetComponent<TrainingNodeDetailPopup>();
            Assert.AreEqual(new Vector3(-180f, 0f, 0f), ScreenBench.LocalPosition(panel.nodeDetailWindow));
            Assert.AreEqual(new object[] { "node 2", "Critical +2%", "T9523|stage 2" },
                            new object[] { shown.titleLabel.GetText(), shown.bonusLabel.GetText(), shown.stageLabel.GetText() },
                            "attribute 11 in hundredths of a percent");
            Assert.IsTrue(shown.nextMarker.GameObjectGetter().activeSelf, "the next node");
            Assert.AreEqual(0.8f, shown.veil.GetColor().a, 1e-6);
        }

        [Test]
        public void AStageResultReplacesTheResultNoticeWithItsTextAndNumber()
        {
            RoleTrainingPanel panel = Panel();
            GameObject prefab = bench.Child("result prefab");
            prefab.AddComponentOfType<NoticePopup>().label = Label(prefab, "text");
            panel.resultPrefab = prefab;
            panel.OnResultC(0);
            panel.OnResultC(1);
            ScriptedInput.Frame();
            Assert.AreEqual(1, panel.popupParent.transform.childCount, "the newest notice only");
            var notice = panel.resultWindow.GetComponent<NoticePopup>();
            Assert.AreEqual(new object[] { 1, T(RoleTrainingPanel.ResultDoneTextId) }, new object[] { notice.firstValue, notice.label.GetText() });
        }

        [Test]
        public void AGainShowsTheServersPointsAndAGainOfTheItemTrainingIsConfirmed()
        {
            using (BenchServer server = bench.StartServer("ranking.txt"))
            {
                server.Connect();
                RoleTrainingPanel panel = Panel();
                int records = 0;
                Hub.Signal153 += (flag, stage, points, player) => records++;
                server.Trigger(912702, new SocketStruct091 { Field1 = 0 });
                Assert.IsTrue(server.Pump(() => Hub.roleTraining.points == 25), "the server's record after the gain");
                server.Pump(() => panel.pointsLabel.GetText() == "25");
                Assert.AreEqual("25", panel.pointsLabel.GetText(), "shown as the server counts, not 12 + 10");
                Assert.AreEqual(0, server.Requests().Count(r => r.id == 12702), "a plain gain is not confirmed");

                server.Trigger(912703, new SocketStruct091 { Field1 = 0 });
                Assert.AreEqual(1, server.WaitFor(12702, 1).Count, "the item training's gain is confirmed");
                Assert.AreEqual(2, server.WaitFor(12701, 2).Count, "each gain asks for the record");
                Assert.IsTrue(server.Pump(() => records == 2), "both records arrived");

                Hub.roleTraining.Apply(0, 1, 30);
                server.Trigger(912702, new SocketStruct091 { Field1 = 1 });
                Assert.IsTrue(server.Pump(() => Hub.roleTraining.stage == 2), "a result of 1 is the next stage");
                Assert.AreEqual(new object[] { 1, 0, "stage 2" }, new object[] { Hub.roleTraining.flag, Hub.roleTraining.points, panel.stageNameLabel.GetText() });
                SocketStruct150 record = Hub.Player.Field34;
                Assert.AreEqual(new long[] { 1, 2, 0, 5 }, new long[] { record.Field1, record.Field2, record.Field3, record.Field4 }, "the player's training record");
            }
        }

        [Test]
        public void AnotherPlayersTrainingInformationRefreshesButChangesNothing()
        {
            using (BenchServer server = bench.StartServer("ranking.txt"))
            {
                server.Connect();
                Assert.AreEqual("7", DungeonCounterFormat.Format(7), "the count alone before the training is known");
                RoleTrainingPanel panel = Panel();
                Assert.AreEqual("7/205", DungeonCounterFormat.Format(7), "the shown stage's limit and 200");
                int notices = 0;
                server.Trigger(912701, new SocketStruct117 { Field1 = 1, Field2 = 3, Field3 = 99, Field4 = 6 });
                Assert.IsTrue(server.Pump(() => (notices = panel.noticeParent.transform.childCount) == 1), "the information text shows");
                Assert.AreEqual(new[] { 0, 1, 12 }, new[] { Hub.roleTraining.flag, Hub.roleTraining.stage, Hub.roleTraining.points });
                Assert.AreEqual("12", panel.pointsLabel.GetText());
                Assert.AreEqual("{0}/205", DungeonCounterFormat.Text, "another player's stage sets no counter");

                server.Trigger(912701, new SocketStruct117 { Field1 = 1, Field2 = 2, Field3 = 7, Field4 = 5 });
                Assert.IsTrue(server.Pump(() => Hub.roleTraining.stage == 2), "the own information is taken");
                Assert.AreEqual("7/210", DungeonCounterFormat.Format(7), "the own stage's limit and 200");
                Assert.AreEqual("7", panel.pointsLabel.GetText());
                Assert.AreEqual(T(9493), panel.flagLabel.GetText());

                int requests = server.Requests().Count;
                panel.ToggleFlag();
                Assert.AreEqual(new object[] { 0, T(9474) }, new object[] { Hub.roleTraining.flag, panel.flagLabel.GetText() }, "the switch turns the flag over");
                panel.ToggleFlag();
                Assert.AreEqual(new object[] { 1, T(9493) }, new object[] { Hub.roleTraining.flag, panel.flagLabel.GetText() });
                server.Pump(() => false, 300);
                Assert.AreEqual(requests, server.Requests().Count, "the switch sends nothing");
            }
        }

        [Test]
        public void TheItemActionUsesTheFirstTrainingItemOrSaysThereIsNone()
        {
            using (BenchServer server = bench.StartServer("ranking.txt"))
            {
                server.Connect();
                FixtureTexts.SetRow(RoleTrainingPanel.NoItemTextId, "none", GameEventHub.GeneralBit);
                var texts = new System.Collections.Generic.List<int>();
                Hub.TextMessage += (id, text, kind) => texts.Add(id);
                RoleTrainingPanel panel = Panel();
                GameObject useButton = bench.Child("use");
                useButton.AddComponentOfType<TrainingNodeItem>().kind = 2;
                panel.OnActionButton(useButton);
                CollectionAssert.AreEqual(new[] { RoleTrainingPanel.NoItemTextId }, texts);

                ItemBench.Put(0, 3, ItemBench.Item(RoleTrainingPanel.ItemA, 2, 7001));
                panel.Refresh();
                Assert.AreEqual("x2", panel.itemCountLabelA.GetText());
                panel.OnActionButton(useButton);
                BenchRequest use = server.WaitFor(10208, 1).Single();
                Assert.AreEqual(new[] { "7001", "-1", null }, new[] { use.Field(1), use.Field(2), use.Field(3) }, "the item, -1 and 0");
            }
        }
    }
}
