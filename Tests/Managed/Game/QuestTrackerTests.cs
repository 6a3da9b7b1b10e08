// The quest tracker on the quest bench: the open-quest hint with nothing tracked (and its removal),
// the goal line by the tracked quest's state and target, where a tap sends the player, and the
// tap with nothing tracked: on to the quest window, or the level the next main quest waits for.
using GameScreenBench;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Screens.Quests;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;

namespace GameTests
{
    [TestFixture]
    public class QuestTrackerTests
    {
        static QuestTracker Tracker(QuestBench bench)
        {
            GameObject holder = bench.Child("tracker");
            holder.AddComponentOfType<QuestHintName>();
            var tracker = holder.AddComponentOfType<QuestTracker>();
            tracker.content = bench.Child("content");
            tracker.icon = UIKitTools.AddWidget<UIImageWidget>(bench.Child("icon"));
            tracker.label = UIKitTools.AddWidget<UITextWidget>(bench.Child("label"));
            tracker.targetPanel = bench.Child("target panel").AddComponentOfType<SceneTargetPanel>();
            return tracker;
        }

        static void List(params int[] ids)
        {
            QuestBench.Quests.listedQuests.Clear();
            QuestBench.Quests.listedQuests.AddRange(ids);
        }

        static string Hint(QuestTracker tracker) { return tracker.GetComponent<QuestHintName>().hintName; }

        [TearDown]
        public void Untrack() { QuestBench.Quests.trackedQuestId = 0; }

        [Test]
        public void WithNothingTrackedTheOpenQuestHintShowsUntilNoQuestIsOpen()
        {
            using (var bench = new QuestBench())
            {
                QuestTracker tracker = Tracker(bench);
                List();
                tracker.SetUp();
                Assert.AreEqual("", tracker.label.GetText());
                Assert.IsFalse(tracker.content.activeSelf);
                Assert.AreEqual(QuestTracker.HintHidden, tracker.hintState);

                QuestBench.Quest(1, QuestManager.Locked);
                QuestPojo_kx open = QuestBench.Quest(2, QuestManager.Acceptable);
                List(1, 2);
                GameEventHub.RaiseQuestAccepted(9);
                Assert.AreEqual(ExlTableSet.GetText(QuestTracker.CountHintText), tracker.label.GetText());
                Assert.IsTrue(tracker.content.activeSelf);
                Assert.AreEqual(QuestTracker.HintName, Hint(tracker));
                Assert.AreEqual(QuestTracker.HintShown, tracker.hintState);

                tracker.HideCountHint();
                Assert.IsTrue(tracker.content.activeSelf, "a quest is still open");
                open.state = 5;
                tracker.HideCountHint();
                Assert.IsFalse(tracker.content.activeSelf);
                Assert.AreEqual("", Hint(tracker));
                Assert.AreEqual(QuestTracker.HintHidden, tracker.hintState);
                tracker.TearDown();
            }
        }

        [Test]
        public void TheTrackedQuestsStateAndTargetChooseTheLineAndWhereATapLeads()
        {
            using (var bench = new QuestBench())
            {
                QuestTracker tracker = Tracker(bench);
                QuestManager quests = QuestBench.Quests;
                // state, target: the label, the NPC walked to, the scene target shown, a portal walk.
                var cases = new[]
                {
                    new { state = QuestManager.Acceptable, target = -1, npc = 110, scene = -1, portal = false },
                    new { state = QuestManager.Completed, target = -1, npc = 210, scene = -1, portal = false },
                    new { state = QuestManager.InProgress, target = 999, npc = 0, scene = 999, portal = false },
                    new { state = QuestManager.InProgress, target = 1500, npc = 0, scene = -1, portal = true },
                };
                foreach (var c in cases)
                {
                    QuestPojo_kx quest = QuestBench.Quest(10, c.state, 1, c.target);
                    quests.trackedQuestId = 10;
                    quests.copyQuestId = 0;
                    bench.StopWalking();
                    tracker.targetPanel.shownTarget = -1;
                    tracker.label.SetText("before");
                    tracker.Refresh();
                    string line = c.target >= 1000 ? "" : quest.goalText; // copy 1500 has no row: no name
                    Assert.AreEqual(line, tracker.label.GetText(), "state " + c.state + " target " + c.target);
                    Assert.IsTrue(tracker.content.activeSelf);

                    tracker.OnTap();
                    Assert.AreEqual(c.npc, bench.WalkedNpc(), "state " + c.state);
                    Assert.AreEqual(c.scene, tracker.targetPanel.shownTarget);
                    Assert.AreEqual(c.portal, bench.WalkingToPortal());
                    Assert.AreEqual(c.portal ? 10 : 0, quests.copyQuestId);
                    quests.records.Remove(10);
                }

                quests.trackedQuestId = 77;
                tracker.Refresh();
                Assert.AreEqual("", tracker.label.GetText(), "a tracked id without a record");
                bench.StopWalking();
                tracker.OnTap();
                Assert.AreEqual(0, bench.WalkedNpc());
            }
        }

        [Test]
        public void ATapWithNothingTrackedLeadsOnToTheWindowOrNamesTheLevelTheMainQuestWaitsFor()
        {
            using (var bench = new QuestBench())
            {
                QuestTracker tracker = Tracker(bench);
                var manager = bench.Child(UIWindowManager.ObjectName).AddComponentOfType<UIWindowManager>();
                string shown = null;
                MessageBoxHandler onBox = (text, kind, style) => shown = text + "|" + kind + "|" + style;
                QuestBench.Hub.MessageBox += onBox;
                try
                {
                    QuestPojo_kx waiting = QuestBench.Quest(20, QuestManager.Locked);
                    waiting.requirements[0] = new QuestCondition { type = QuestPojo_kx.LevelType, target = 20 };
                    QuestBench.Quest(21, QuestManager.Acceptable);
                    List(21);
                    tracker.OnTap();
                    Assert.AreEqual(QuestTracker.QuestWindowName, manager.pendingNotifyName);
                    Assert.IsNull(shown, "open quests lead on to the window");
                    manager.Step();
                    Assert.AreEqual("", manager.pendingNotifyName);

                    List();
                    tracker.OnTap();
                    string text = string.Format(ExlTableSet.GetText(QuestTracker.LevelHintText), 20, waiting.goalText);
                    Assert.AreEqual(text + "|0|4", shown);
                    Assert.AreEqual("", manager.pendingNotifyName);
                }
                finally
                {
                    QuestBench.Hub.MessageBox -= onBox;
                    QuestBench.Quests.records.Remove(20);
                    QuestBench.Quests.lockedSet.Remove(20);
                }
            }
        }
    }
}
