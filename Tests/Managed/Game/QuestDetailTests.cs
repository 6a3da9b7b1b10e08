// The two quest detail scripts on the screen bench: the reward item of the player's class (the last
// fitting id wins, class masks by bit), the goal line and caption by state, the message to the
// action button before the hand-in caption, and where the action sends the player.
using GameScreenBench;
using GameScripts.GameData.Quests;
using GameScripts.Screens.Items;
using GameScripts.Screens.Quests;
using GameScripts.Widgets;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    // Keeps the caption the action button had when the ready message reached it.
    public class QuestReadyProbe : MonoBehaviour
    {
        public UITextWidget caption;
        public string seen;
        void OnQuestReady() { seen = caption.GetText(); }
    }

    [TestFixture]
    public class QuestDetailTests
    {
        static string T(int id) { return FixtureTexts.Format(id); }

        static T Detail<T>(QuestBench bench) where T : QuestDetailBase
        {
            GameObject panelObject = bench.Child("detail");
            var panel = panelObject.AddComponentOfType<T>();
            panel.titleLabel = UIKitTools.AddWidget<UITextWidget>(panelObject);
            panel.goalLabel = UIKitTools.AddWidget<UITextWidget>(panelObject);
            panel.descriptionLabel = UIKitTools.AddWidget<UITextWidget>(panelObject);
            panel.rewardLabel = UIKitTools.AddWidget<UITextWidget>(panelObject);
            panel.headerLabelA = UIKitTools.AddWidget<UITextWidget>(panelObject);
            panel.headerLabelB = UIKitTools.AddWidget<UITextWidget>(panelObject);
            panel.actionButton = UIKitTools.AddChild(panelObject);
            panel.actionButton.AddComponentOfType<UINotifySender>();
            panel.actionLabel = UIKitTools.AddWidget<UITextWidget>(panel.actionButton);
            panel.actionLabel.SetText("before");
            panel.rewardGroup = UIKitTools.AddChild(panelObject);
            panel.rewardIcons = new UIWidget[] { UIKitTools.AddWidget<UITextureWidget>(panel.rewardGroup) };
            GameObject cell = UIKitTools.AddChild(panel.rewardGroup);
            UIKitTools.AddChild(cell).AddComponentOfType<ItemIcon>();
            cell.AddComponentOfType<ItemSlotBase>();
            return panel;
        }

        static int ShownItem(QuestDetailBase panel) { return panel.rewardSlots[0].GetData().GetId(); }

        static void GiveItems(QuestPojo_kx quest, string ids)
        {
            quest.rewards[1] = new QuestReward { firstValue = QuestDetailBase.ItemRewardType, text = ids, secondValue = 1 };
        }

        [Test]
        public void TheLastItemOfThePlayersClassIsShownAndAWrongPartIsSkipped()
        {
            using (var bench = new QuestBench())
            {
                int first = QuestBench.ItemWithMask(0, -1), second = QuestBench.ItemWithMask(1, -1);
                QuestPojo_kx quest = QuestBench.Quest(70, 2);
                GiveItems(quest, first + ",x," + second);
                var panel = Detail<QuestWindowDetail>(bench);
                panel.Show(70);
                Assert.IsTrue(panel.rewardGroup.activeSelf);
                Assert.AreEqual(second, ShownItem(panel));
                Assert.AreEqual(ItemIcon.Materials.GetMaterial((string)GameScripts.GameData.Items.ItemTables.Items.GetCell(second, GameScripts.Tables.ExlColumnIndex007.icon), null, false),
                                panel.rewardIcons[0].GetMaterial());
                Assert.AreEqual(QuestDetailBase.RewardIconDepth, panel.rewardIcons[0].GetDepth());
                Assert.AreSame(panel.GameObjectGetter(), panel.actionButton.GetComponent<UINotifySender>().target, "the button calls the panel");
            }
        }

        // mask, class, shown: a mask allowing several classes, or every class, fits each of them.
        static readonly object[][] Masks =
        {
            new object[] { 4, 2, true }, new object[] { 4, 1, false }, new object[] { 6, 1, true },
            new object[] { 6, 2, true }, new object[] { 6, 0, false }, new object[] { -1, 1, true }, new object[] { -1, 2, true },
        };

        [Test]
        public void AClassMaskFitsEveryClassWhoseBitIsSet()
        {
            using (var bench = new QuestBench())
            {
                var panel = Detail<QuestDetailPanel>(bench);
                QuestPojo_kx quest = QuestBench.Quest(71, 2);
                foreach (object[] c in Masks)
                {
                    GiveItems(quest, QuestBench.ItemWithMask(0, (int)c[0]).ToString());
                    QuestBench.SetPlayerClass((int)c[1]);
                    panel.Show(71);
                    Assert.AreEqual(c[2], panel.rewardGroup.activeSelf, "mask {0} for class {1}", c[0], c[1]);
                }
            }
        }

        [Test]
        public void TheGoalLineAndTheCaptionFollowTheState()
        {
            using (var bench = new QuestBench())
            {
                var panel = Detail<QuestDetailPanel>(bench);
                var probe = panel.actionButton.AddComponentOfType<QuestReadyProbe>();
                probe.caption = panel.actionLabel;
                QuestBench.Quest(72, 3, kind: 1);
                panel.Show(72);
                Assert.AreEqual(QuestDetailBase.GoalColourPrefix + "goal 72" + T(3019) + QuestDetailBase.ColourSuffix, panel.goalLabel.GetText());
                Assert.AreEqual(T(3007), panel.actionLabel.GetText());
                Assert.AreEqual(new[] { "title 72", "about 72" }, new[] { panel.titleLabel.GetText(), panel.descriptionLabel.GetText() });
                Assert.IsNull(probe.seen);

                QuestBench.Quest(73, 4, kind: 1);
                panel.Show(73);
                Assert.AreEqual(T(3007), probe.seen, "the ready message comes before the caption");
                Assert.AreEqual(T(3008), panel.actionLabel.GetText());
                Assert.AreEqual(QuestDetailBase.GoalColourPrefix + "goal 73" + QuestDetailBase.ColourSuffix, panel.goalLabel.GetText(), "only an accepted quest's goal says more");

                QuestBench.Quest(74, 2);
                panel.Show(74);
                Assert.AreEqual(T(3009), panel.actionLabel.GetText());
                QuestBench.Quest(75, 5);
                panel.Show(75);
                Assert.AreEqual(T(3009), panel.actionLabel.GetText(), "a handed-in quest keeps the caption");
                Assert.IsFalse(panel.rewardGroup.activeSelf);
            }
        }

        // A quest not yet open has made no progress to show: its placeholder says it is locked, even
        // where the counters already hold a count; an open one counts, and a template without a
        // placeholder reads the same in every state.
        [Test]
        public void AQuestNotYetOpenSaysSoInPlaceOfItsProgress()
        {
            using (var bench = new QuestBench())
            {
                var panel = Detail<QuestDetailPanel>(bench);
                QuestBench.Quests.targetCounts[501] = 2;
                var cases = new[]
                {
                    new { template = "Defeat the wolves {1} ", state = QuestManager.Locked, shown = "Defeat the wolves (" + T(9147) + ") " },
                    new { template = "Defeat the wolves {1} ", state = QuestManager.Acceptable, shown = "Defeat the wolves (2/5) " },
                    new { template = "Defeat the wolves {1} ", state = QuestManager.InProgress, shown = "Defeat the wolves (2/5) " },
                    new { template = "Drive them off.", state = QuestManager.Locked, shown = "Drive them off." },
                };
                foreach (var c in cases)
                {
                    QuestPojo_kx quest = QuestBench.Quest(76, c.state);
                    quest.descriptionTemplate = c.template;
                    quest.conditions[0] = new QuestCondition(QuestManager.CountType, 501, 5, 0);
                    quest.RefreshProgressDescription();
                    panel.Show(76);
                    Assert.AreEqual(c.shown, panel.descriptionLabel.GetText(), c.template + " in state " + c.state);
                }
            }
        }

        [Test]
        public void TheActionWalksToTheGiverTheGoalOrTheHandInNpcAndClosesTheWindows()
        {
            using (var bench = new QuestBench())
            {
                var standalone = Detail<QuestDetailPanel>(bench);
                standalone.targetPanel = bench.Child("targets").AddComponentOfType<SceneTargetPanel>();
                var window = Detail<QuestWindowDetail>(bench);
                QuestBench.Quest(80, 2);
                QuestBench.Quest(81, 3, target: 999);
                QuestBench.Quest(82, 4);
                QuestBench.Quest(83, 3, target: 1500);

                standalone.Show(80);
                bench.roster.Deactivate();
                standalone.OnAction();
                Assert.AreEqual(180, bench.WalkedNpc(), "to the giver");
                Assert.IsTrue(bench.roster.actorsShown, "the windows were closed");
                standalone.Show(82);
                standalone.OnAction();
                Assert.AreEqual(282, bench.WalkedNpc(), "to the hand-in NPC");

                standalone.Show(81);
                standalone.OnAction();
                Assert.AreEqual(999, standalone.targetPanel.shownTarget, "a scene target goes to the target panel");
                Assert.IsFalse(bench.WalkingToPortal());
                standalone.Show(83);
                standalone.OnAction();
                Assert.IsTrue(bench.WalkingToPortal());
                Assert.AreEqual(83, QuestBench.Quests.copyQuestId);

                bench.StopWalking();
                window.Show(81);
                window.OnAction();
                Assert.IsTrue(bench.WalkingToPortal(), "the window's detail walks to the portal even for a scene target");
                Assert.AreEqual(81, QuestBench.Quests.copyQuestId);
                Assert.AreEqual(999, QuestBench.Hub.gameCopyCatalog.selectedCopyId);
            }
        }

        [Test]
        public void TheSectionsAreShownAndHiddenTogether()
        {
            using (var bench = new QuestBench())
            {
                var panel = Detail<QuestDetailPanel>(bench);
                panel.CacheSections();
                panel.SetSectionsShown(false);
                Assert.AreEqual(new[] { false, false, false, false }, System.Array.ConvertAll(panel.sectionObjects, o => o.activeSelf));
                panel.SetSectionsShown(true);
                Assert.AreEqual(new[] { true, true, true, true }, System.Array.ConvertAll(panel.sectionObjects, o => o.activeSelf));
            }
        }
    }
}
