// The quest window and the quest tracker, from their sample prefabs, against the test server: the
// window asks for the quest list when it opens, the daily list the server pushes (10704) fills page
// 2, a tapped offered quest opens in the talk view, whose accept button sends 10701 with choice 0,
// and the server's answer moves the quest among those under way while the tracker shows the hint.
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Quests;
using GameScripts.Screens.Quests;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class QuestEndToEndTests
    {
        public const int PushDailyList = 910704;
        public const int AnswerAccept = 910701;
        public const string WindowPrefab = "ui/quests/window";
        public const string TrackerPrefab = "ui/quests/tracker";

        static GameObject Make(QuestBench bench, string prefab)
        {
            return UIKitTools.AddChild(bench.items.bench.root, GameScripts.Screens.ScreenResources.LoadPrefab(prefab));
        }

        static string[] Labels(QuestCurrentList list)
        {
            return list.rowPool.Select(row => row.SearchComponentInChildren<UITextWidget>().GetText()).ToArray();
        }

        static string Row(string colour, int caption, int quest)
        {
            return colour + FixtureTexts.Format(caption) + QuestListBase.ColourEnd + "title " + quest;
        }

        [Test]
        public void AnOfferedQuestTakenInTheWindowIsUnderWayAfterTheServersAnswer()
        {
            using (var bench = new QuestBench())
            using (BenchServer server = bench.items.bench.StartServer())
            {
                server.Connect();
                QuestBench.Quest(601, 0, QuestManager.ListedKind);
                QuestBench.Quest(602, 0, QuestManager.ListedKind);
                GameObject window = Make(bench, WindowPrefab);
                QuestTracker tracker = Make(bench, TrackerPrefab).GetComponent<QuestTracker>();
                ScriptedInput.Frame();
                Assert.AreEqual(1, server.WaitFor(10702, 1).Count, "the window asked for the quest list");
                Assert.IsFalse(tracker.content.activeSelf, "nothing open, nothing tracked");

                QuestWindow controller = window.GetComponent<QuestWindow>();
                QuestCurrentList daily = controller.pageTabs2.currentList;
                server.Trigger(PushDailyList);
                Assert.IsTrue(server.Pump(() => daily.rowPool != null && daily.rowPool.Count == 2), "the pushed list built two rows");
                Assert.AreEqual(new[] { Row(QuestListBase.ColourC, QuestCurrentList.UnderWayCaption, 602), Row(QuestListBase.ColourA, QuestCurrentList.AcceptableCaption, 601) },
                                Labels(daily), "under way before offered");
                Assert.AreEqual(FixtureTexts.Text(9538, 8, 10), controller.frame.countLabel.GetText(), "two of the ten places taken");

                QuestTalkView talk = controller.talkView.GetComponent<QuestTalkView>();
                daily.rowPool[1].GetComponent<UINotifySender>().Send();
                Assert.AreEqual(601, talk.currentQuest.GetId(), "the tapped row opened in the talk view");
                Assert.AreEqual(601, controller.pageTabs2.GetSelectedQuestId());
                Assert.IsTrue(talk.offerPanel.activeSelf && !talk.activePanel.activeSelf, "an offered quest shows the offer panel");
                talk.offerPanel.transform.Find("accept button").GameObjectGetter().GetComponent<UINotifySender>().Send();
                BenchRequest accept = server.WaitFor(10701, 1).Single();
                Assert.AreEqual(new[] { "601", null }, new[] { accept.Field(1), accept.Field(2) }, "the quest and choice 0 (not written)");

                server.Trigger(AnswerAccept);
                Assert.IsTrue(server.Pump(() => Labels(daily).All(label => label.Contains(FixtureTexts.Format(QuestCurrentList.UnderWayCaption)))),
                              "both quests are under way");
                Assert.AreEqual(QuestManager.InProgress, QuestBench.Quests.FindRecordById(601).GetState());
                Assert.IsTrue(tracker.content.activeSelf, "the tracker shows the open quests");
                Assert.AreEqual(FixtureTexts.Format(QuestTracker.CountHintText), tracker.label.GetText());
                Assert.AreEqual(QuestTracker.HintName, tracker.GetComponent<QuestHintName>().hintName);
            }
        }
    }
}
