// The quest talk view of a quality quest on the screen bench: the free places, the rewards of the
// player's level (none without its row), the panels and buttons by status, the stars and option
// buttons by quality, the button actions on the wire, and the server's finish, refresh and reward
// answers pushed by the test server.
using System.Linq;
using GameScreenBench;
using GameScripts.GameData.Quests;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Quests;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameTests
{
    [TestFixture]
    public class QuestTalkViewTests
    {
        QuestBench bench;
        QuestTalkView view;
        QuestActionTag mainTag;

        static string T(int id, params object[] args) { return FixtureTexts.Text(id, args); }
        static string Raw(int id) { return FixtureTexts.Format(id); }

        [SetUp]
        public void Open()
        {
            bench = new QuestBench();
            QuestRewardTable.Instance.table = RewardWidgets.Table(
                new[] { "id", "base", "multiplier1", "multiplier2", "multiplier3", "second", "icon1", "icon2", "icon3" },
                new object[] { 10, 500, 1, 2, 4, 70, 11, 12, 13 });
            GameObject holder = bench.Child("talk view");
            holder.SetActiveRecursively(false);
            view = holder.AddComponentOfType<QuestTalkView>();
            view.slotCountLabel = UIKitTools.AddWidget<UITextWidget>(holder);
            view.goalLabel = Labelled(holder, "goal");
            view.firstRewardLabel = Labelled(holder, "first reward");
            view.secondRewardLabel = Labelled(holder, "second reward");
            view.titleLabel = Labelled(holder, "title");
            view.detailPartA = Labelled(holder, "detail a");
            view.detailPartB = Labelled(holder, "detail b");
            GameObject mainButton = UIKitTools.AddChild(holder);
            mainTag = mainButton.AddComponentOfType<QuestActionTag>();
            view.actionLabel = UIKitTools.AddWidget<UITextWidget>(mainButton);
            view.optionButtonA = Option(holder);
            view.optionButtonB = Option(holder);
            view.optionButtonC = Option(holder);
            view.optionButtonD = Option(holder);
            view.activePanel = UIKitTools.AddChild(holder);
            view.offerPanel = UIKitTools.AddChild(holder);
            view.confirmParent = UIKitTools.AddChild(holder);
            view.noticeParent = UIKitTools.AddChild(holder);
            GameObject claim = UIKitTools.AddChild(holder);
            claim.AddComponentOfType<BoxCollider>();
            claim.AddComponentOfType<UITextWidget>();
            view.claimButton = claim.AddComponentOfType<UIStateButton>();
            view.claimButton.image = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(claim));
            view.starImage1 = UIKitTools.AddWidget<UIImageWidget>(holder);
            view.starImage2 = UIKitTools.AddWidget<UIImageWidget>(holder);
            view.starImage3 = UIKitTools.AddWidget<UIImageWidget>(holder);
            view.iconImage = UIKitTools.AddWidget<UIImageWidget>(holder);
            view.multiplierImage = UIKitTools.AddWidget<UIImageWidget>(holder);
            holder.SetActiveRecursively(true);
            ScriptedInput.Frame();
        }

        [TearDown]
        public void Close()
        {
            QuestRewardTable.Instance.table = null;
            Object.DestroyImmediateDefault(view.GameObjectGetter());
            bench.Dispose();
        }

        static UITextWidget Labelled(GameObject holder, string name)
        {
            GameObject child = UIKitTools.AddChild(holder);
            child.name = name;
            return child.AddComponentOfType<UITextWidget>();
        }

        static GameObject Option(GameObject holder)
        {
            GameObject option = UIKitTools.AddChild(holder);
            RewardWidgets.Button(option);
            return option;
        }

        static bool Enabled(GameObject option) { return option.GetComponent<UIStateButton>().isEnabled; }

        static QuestPojo_kx Listed(int id, int state, int quality)
        {
            QuestPojo_kx quest = QuestBench.Quest(id, state);
            quest.quality = quality;
            QuestBench.Quests.listedQuests.Add(id);
            return quest;
        }

        [Test]
        public void TheViewShowsThePlacesTheRewardsAndThePanelsByStatus()
        {
            Listed(1, QuestManager.Acceptable, 1);
            Listed(2, QuestManager.InProgress, 3);
            Listed(3, QuestManager.Submitted, 2);
            view.Show(1);
            Assert.AreEqual(T(9538, 8, 10), view.slotCountLabel.GetText(), "statuses 2, 3 and 5: two open");
            Assert.AreEqual(Raw(3004) + " 500", view.firstRewardLabel.GetText());
            Assert.AreEqual(Raw(3003) + " 70", view.secondRewardLabel.GetText());
            Assert.AreEqual("title 1", view.titleLabel.GetText());
            Assert.IsTrue(view.offerPanel.activeSelf);
            Assert.IsFalse(view.activePanel.activeSelf);
            Assert.IsFalse(new[] { view.optionButtonA, view.optionButtonB, view.optionButtonC, view.optionButtonD }.Any(Enabled));
            Assert.AreEqual(QuestTalkView.QualityColours[1] + "goal 1" + QuestTalkView.GoalSuffix + Raw(9545), view.goalLabel.GetText());

            view.Show(2);
            Assert.AreEqual(QuestTalkView.ConfirmRefresh, mainTag.action);
            Assert.AreEqual(Raw(9533), view.actionLabel.GetText());
            Assert.AreEqual(QuestTalkView.SpriteX, view.optionButtonA.GetComponent<UIStateButton>().normalSprite);
            Assert.AreEqual(QuestTalkView.SpriteY, view.optionButtonB.GetComponent<UIStateButton>().normalSprite);
            Assert.IsTrue(Enabled(view.optionButtonA));
            Assert.IsFalse(Enabled(view.optionButtonC), "quality 3 disables C and D");
            Assert.AreEqual(2000, view.rewardAmount);
            Assert.AreEqual(new[] { QuestTalkView.LitStar, QuestTalkView.LitStar, QuestTalkView.LitStar },
                new[] { view.starImage1, view.starImage2, view.starImage3 }.Select(s => s.GetSpriteName()).ToArray());
            Assert.AreEqual(QuestTalkView.NumberSpritePrefix + "4", view.multiplierImage.GetSpriteName());
            Assert.AreEqual(QuestTalkView.NumberSpritePrefix + "13", view.iconImage.GetSpriteName());

            view.OnQualityResult(2, 1, QuestManager.QualityRefreshed);
            Assert.IsTrue(Enabled(view.optionButtonC), "re-shown at quality 1");
            Assert.AreEqual(UnlitStarsOf(view), 2);

            view.OnQualityResult(2, 3, 0);
            Assert.AreEqual(new[] { Raw(9542) }, view.noticeParent.ComponentsInChildren<UITextWidget>(true).Select(t => t.GetText()).ToArray(),
                "a failed refresh floats its text and changes nothing");
            Assert.AreEqual(UnlitStarsOf(view), 2);

            view.Show(3);
            Assert.IsTrue(view.activePanel.activeSelf);
            Assert.IsFalse(view.goalLabel.GameObjectGetter().activeSelf, "a handed-in quest hides its details");
            Assert.IsFalse(view.titleLabel.GameObjectGetter().activeSelf);
        }

        static int UnlitStarsOf(QuestTalkView talk)
        {
            return new[] { talk.starImage1, talk.starImage2, talk.starImage3 }.Count(s => s.GetSpriteName() == QuestTalkView.UnlitStar);
        }

        [Test]
        public void APlayerLevelWithoutARewardRowShowsNoAmounts()
        {
            ((socket_struct.SocketStruct102)QuestBench.Hub.selfInfo).Field3 = 61;
            Listed(5, QuestManager.InProgress, 2);
            view.goalLabel.SetText("before");
            view.Show(5);
            Assert.AreEqual("", view.firstRewardLabel.GetText());
            Assert.AreEqual("", view.secondRewardLabel.GetText());
            Assert.AreEqual(0, view.rewardAmount);
            view.ShowQuality("goal", false, 4, 0);
            Assert.AreEqual(QuestTalkView.QualityColours[2] + "goal 5" + QuestTalkView.GoalSuffix + Raw(3019), view.goalLabel.GetText(), "quality 4 changes nothing");
        }

        [Test]
        public void TheButtonsAskTheServerAndItsAnswersComeBack()
        {
            Listed(7, QuestManager.InProgress, 1);
            Listed(8, QuestManager.Completed, 2);
            using (BenchServer server = bench.items.bench.StartServer())
            {
                server.Connect();
                view.Show(7);
                view.OnActionButton(mainTag.GameObjectGetter());
                ToastPopup confirm = view.confirmParent.ComponentsInChildren<ToastPopup>(true).Single();
                Assert.AreEqual(Raw(9659), confirm.GetText());
                confirm.secondCallback();
                Assert.AreEqual("7", server.WaitFor(10708, 1).Single().Field(1), "the refresh only after the confirmation");

                view.Show(8);
                view.OnActionButton(mainTag.GameObjectGetter());
                BenchRequest choice = server.WaitFor(10701, 1).Single();
                Assert.AreEqual(new[] { "8", "0" }, new[] { choice.Field(1), choice.Field(2) ?? "0" }, "a done quest sends its choice (0, not written) at once");
                mainTag.action = QuestTalkView.ClaimReward;
                view.OnActionButton(mainTag.GameObjectGetter());
                Assert.AreEqual("8", server.WaitFor(10710, 1).Single().Field(1));
                view.QueryQuest();
                Assert.AreEqual("8", server.WaitFor(10711, 1).Single().Field(1));

                server.Trigger(910707);
                Assert.IsTrue(server.Pump(() => QuestBench.Quests.FindRecordById(8).quality == 3), "the refresh answer sets the quality");
                Assert.AreEqual(UnlitStarsOf(view), 0);
                Assert.IsFalse(Enabled(view.optionButtonD));
                server.Trigger(910708);
                Assert.IsTrue(server.Pump(() => QuestBench.Quests.FindRecordById(8).state == QuestManager.Submitted), "handed in");
                Assert.AreEqual(T(9538, 9, 10), view.slotCountLabel.GetText());
                Assert.AreEqual(1, QuestBench.Quests.openListedCount);
                server.Trigger(910709);
                Assert.IsTrue(server.Pump(() => !view.claimButton.isEnabled), "the rewards arrived");
                Assert.AreEqual(Raw(3404), view.claimButton.GetComponent<UITextWidget>().GetText());
            }
        }
    }
}
