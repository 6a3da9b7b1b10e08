// The guide manager inside the engine, on a scene of the interface root, the dialog parent and a
// started battle roster, over guide tables built in code; the clock, frame counter, random range
// and the guide dialog are the test's.
using System.Collections.Generic;
using System.Linq;
using GameDataTests;
using GameScripts.Battle;
using GameScripts.GameData;
using GameScripts.GameData.Guides;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using NUnit.Framework;
using TarnuEngine;

namespace GameDataEngineTests
{
    [TestFixture]
    public partial class GuidePopUpManagerTests
    {
        static readonly string[] TriggerColumns = { "id", "guideId", "triggerType", "triggerValue", "requiredQuest", "guideTextIds", "parameter", "highlight" };
        static readonly string[] TextColumns = { "id", "textA", "textB", "textC", "textIdA", "textIdB", "priority" };
        static readonly string[] PopUpColumns = { "id", "nextId", "kind", "key", "targetPath", "value5", "value6", "value7", "value8", "extra" };
        static readonly string[] MarkerColumns = { "id", "questId", "action", "objectName", "hint" };
        static readonly string[] TipColumns = { "id", "text", "minLevel", "maxLevel", "interval" };

        DataTableScope scope;
        readonly List<GameObject> made = new List<GameObject>();
        // The guide dialogs shown: main text, second text, columns 2, 1 and 3.
        readonly List<string[]> shown = new List<string[]>();
        GuidePopUpManager.DialogShower savedShower;
        int frame;

        static GameEventHub Hub { get { return DataTableScope.Hub; } }
        static GuidePopUpManager Guides { get { return Hub.guidePopUpManager; } }
        static QuestManager Quests { get { return Hub.questManager; } }

        GameObject Make(string name)
        {
            var made = new GameObject(name);
            this.made.Add(made);
            return made;
        }

        static object[] Trigger(int id, int guide, int type, int value, int quest, string texts, string parameter = "", int highlight = 0)
        {
            return new object[] { id, guide, type, value, quest, texts, parameter, highlight };
        }

        static object[] PopUp(int id, int next, int kind, int key, string target = "", string extra = "") { return new object[] { id, next, kind, key, target, 0, 0, 0, 0, extra }; }

        [SetUp]
        public void MakeTheScene()
        {
            scope = new DataTableScope(playerLevel: 15)
                .Put(1, new[] { "id", "text", "targets", "kind" }, new object[] { 11, "Main {0}", 2, 0 }, new object[] { 12, "Second", 2, 0 })
                .Put(80, new[] { "id", "text" }, new object[] { 6007, "Level {0}, {1} gold" })
                .Put(40, TriggerColumns, Trigger(1, 1, 1, 0, 1001, "1", "", 4), Trigger(2, 3, 4, 1002, -1, "1", "", 6),
                     Trigger(3, -1, 6, 0, -1, "2", "10~20"), Trigger(4, -1, 6, 0, -1, "3", "1~99"), Trigger(5, -1, 6, 0, -1, "", "1~99"))
                .Put(54, TextColumns, new object[] { 1, "one", "two", "three", 12, 11, 1 }, new object[] { 2, "a", "b", "c", 12, 11, 3 },
                     new object[] { 3, "x", "y", "z", 12, 11, 7 })
                .Put(41, false, PopUpColumns, PopUp(1, 2, 6, 1), PopUp(2, -1, 4, 0), PopUp(3, -1, 1, 0), PopUp(4, -1, 3, 2), PopUp(5, -1, 3, 3),
                     PopUp(7, 8, 6, 1), PopUp(8, 7, 3, 1), PopUp(7, -1, 4, 0),
                     PopUp(20, 21, 1, 1), PopUp(21, -1, 2, 2, "GuideTarget", "Tap here"))
                .Put(49, MarkerColumns, new object[] { 1, 1002, "group:Forge", "ForgeButton", 12 }, new object[] { 2, 1001, "ShowGuideMark", "QuestButton", 0 },
                     new object[] { 3, 1001, "Quit", "BagButton", 0 }, new object[] { 4, 1003, "group:Forge", "ForgeButton", 12 })
                .Put(39, TipColumns, new object[] { 1, "First tip", 1, 30, 2 }, new object[] { 2, "Second tip", 10, 99, 3 }, new object[] { 3, "High tip", 50, 99, 1 });
            shown.Clear();
            savedShower = GuidePopUpManager.showDialog;
            GuidePopUpManager.showDialog = (main, second, textB, textA, item, parent, textC) => shown.Add(new[] { main, second, textB, textA, textC });
            GameDataClock.frameCount = () => frame;
            GameDataClock.deltaTime = () => 0.6f;
            GameDataClock.range = (min, max) => min;
            Make(GuidePopUpManager.InterfaceRootName);
            Make(GuidePopUpManager.DialogParentName);
            PlayerRoster.current = Make("Roster").AddComponentOfType<PlayerRoster>();
            PlayerRoster.current.SetReady(true);
            Guides.Initialise();
        }

        [TearDown]
        public void ClearTheScene()
        {
            Guides.Reset();
            Guides.ClearCandidates();
            Guides.currentGuideId = -1;
            Guides.pendingAmount = 0;
            Guides.offlineNoticeDelay = 0;
            PlayerRoster.current = null;
            GuidePopUpManager.showDialog = savedShower;
            foreach (GameObject each in made)
                Object.DestroyImmediateDefault(each);
            made.Clear();
            scope.Dispose();
        }

        [Test]
        public void InitialiseKeepsTheFirstOfARepeatedGuideAndLockedButton()
        {
            Assert.AreEqual(6, Guides.guides[7].kind);
            Assert.AreEqual(1002, Guides.requiredQuestByName["ForgeButton"]);
            Assert.AreEqual(2, scope.logged.Count(l => l.Contains("twice")));
        }

        [Test]
        public void MinusOneEndsTheSequence()
        {
            int ended = 0;
            Guides.GuideSequenceEnded += () => ended++;
            Guides.highlightValue = 5;
            Guides.ShowGuide(-1);
            Assert.AreEqual(new[] { 1, 0, -1 }, new[] { ended, Guides.highlightValue, Guides.currentGuideId });
            CollectionAssert.IsEmpty(Guides.displayedGuideIds);
        }

        [Test]
        public void ADialogStepPresentsItsNextGuideAndTheLaterIdComesFirst()
        {
            Guides.ShowGuide(1);
            CollectionAssert.AreEqual(new[] { 2, 1 }, Guides.displayedGuideIds);
            CollectionAssert.AreEqual(new[] { "Main {0}", "Second", "two", "one", "three" }, shown.Single());
            Assert.AreEqual(2, Guides.currentGuideId, "a kind-4 guide stays current");
            Guides.ShowGuide(1);
            CollectionAssert.AreEqual(new[] { 2, 1 }, Guides.displayedGuideIds, "an id is listed once");
        }

        [Test]
        public void AGuideWindowWithoutHandlerIsListedAndStaysCurrent()
        {
            Guides.ShowGuide(3);
            Assert.AreEqual(3, Guides.currentGuideId);
            CollectionAssert.AreEqual(new[] { 3 }, Guides.displayedGuideIds);
            GuidePopUp_kx shown = null;
            Guides.GuideShown += r => shown = r;
            Guides.ShowGuide(3);
            Assert.AreEqual(3, shown.id);
            Assert.IsTrue(Guides.guideWindowOpen);
            Assert.AreEqual(-1, Guides.currentGuideId);
        }

        [Test]
        public void ACycleOfGuidesEnds()
        {
            Guides.ShowGuide(7);
            Assert.AreEqual(-1, Guides.currentGuideId);
            Assert.IsTrue(scope.logged.Any(l => l.Contains("comes back")));
            CollectionAssert.AreEquivalent(new[] { 7, 8 }, Guides.displayedGuideIds);
        }

        [Test]
        public void OnlyTheInterfacesMarkerActionsReachTheRoot()
        {
            Guides.ShowGuide(4);
            Assert.IsTrue(Guides.HasEntry("QuestButton"));
            Guides.ShowGuide(5);
            Assert.IsTrue(Guides.HasEntry("BagButton"), "the object is marked");
            Assert.IsTrue(scope.logged.Any(l => l.Contains("'Quit'")), "its action is not sent");
        }

        [TestCase("10~20", 10, true)]
        [TestCase("10~20", 20, true)]
        [TestCase("10~20", 21, false)]
        [TestCase("10~20", 9, false)]
        [TestCase("10~", 15, false)]
        [TestCase("10~20~30", 15, false)]
        [TestCase("ten~20", 15, false)]
        public void LevelRange(string range, int level, bool inside)
        {
            ((socket_struct.SocketStruct102)Hub.selfInfo).Field3 = level;
            Assert.AreEqual(inside, Guides.IsLevelInRange(range));
        }

        [Test]
        public void TheGuideTextIsDrawnOverTheWholeList()
        {
            Assert.AreEqual(5, Guides.PickGuideTextId("5"));
            Assert.AreEqual(5, Guides.PickGuideTextId("5,6"));
            GameDataClock.range = (min, max) => max - 1;
            Assert.AreEqual(6, Guides.PickGuideTextId("5,6"), "the last id can be drawn");
            Assert.AreEqual(-1, Guides.PickGuideTextId(""));
        }

        [Test]
        public void TheHigherPriorityIsPresentedFirstEveryThirtiethFrame()
        {
            Guides.CheckLevelRangeTriggers();
            Assert.AreEqual(2, Guides.candidates.Count, "the row without a guide text adds none");
            Assert.IsTrue(scope.logged.Any(l => l.Contains("lists no guide text")));
            frame = 29;
            Guides.Update();
            CollectionAssert.IsEmpty(shown);
            frame = 30;
            Guides.Update();
            Assert.AreEqual("x", shown.Single()[3], "priority 7 before 3");
            frame = 60;
            Guides.Update();
            Assert.AreEqual(2, shown.Count);
            CollectionAssert.IsEmpty(Guides.candidates);
        }

        [Test]
        public void ThePendingAmountWaitsOneTickThenIsShownOnce()
        {
            Guides.CheckLevelRangeTriggers();
            Hub.RaiseSignal063(500);
            Assert.AreEqual(500, Guides.pendingAmount);
            frame = 30;
            Guides.Update();
            Assert.AreEqual(1, Guides.offlineNoticeDelay);
            frame = 60;
            Guides.Update();
            Assert.AreEqual(new long[] { 0, 0 }, new long[] { Guides.pendingAmount, Guides.offlineNoticeDelay });
            CollectionAssert.IsEmpty(shown, "no candidate on the pending amount's ticks");
            frame = 90;
            Guides.Update();
            Assert.AreEqual(1, shown.Count);
        }

        [Test]
        public void TheTipTimerRunsOutAndTheNextTipIsAnotherOne()
        {
            int draws = 0;
            GameDataClock.range = (min, max) => min + draws++ % (max - min);
            var texts = new List<string>();
            Hub.TextMessage += (channel, text, flag) => texts.Add(channel + ":" + text + ":" + flag);
            Guides.StartNextTip();
            Assert.AreEqual(1, Guides.currentTipId);
            Assert.AreEqual(120f, Guides.tipTimer);
            Guides.tipTimer = 0.5f;
            frame = 1;
            Guides.Update();
            CollectionAssert.AreEqual(new[] { "0:First tip:1" }, texts);
            Assert.AreEqual(new[] { 1, 2 }, new[] { Guides.lastTipId, Guides.currentTipId });
            Assert.AreEqual(180f, Guides.tipTimer);
        }

        [TestCase(8)]
        [TestCase(9)]
        public void AnItemGuideWhoseParameterIsNoNumberShowsNothing(int type)
        {
            Guides.candidates.Add(new GuideCandidate { type = type, guideIdText = "1", param = "x" });
            Assert.IsTrue(Guides.TryShowNextCandidate());
            CollectionAssert.IsEmpty(shown);
            Assert.AreEqual(1, scope.logged.Count(l => l.Contains("no item id")));
        }

        [Test]
        public void ADrawAlwaysAtTheLastTipStillEndsOnAnother()
        {
            Guides.lastTipId = 1;
            Guides.StartNextTip();
            Assert.AreEqual(2, Guides.currentTipId, "the fixture's draws always answer their minimum");
            Guides.currentTipId = Guides.lastTipId = -1;
        }

        [TestCase(-1, 1)]
        [TestCase(1, -1)]
        [TestCase(3, 1)]
        public void ASingleQualifyingTipIsScheduledUnlessItWasTheLast(int lastTip, int scheduled)
        {
            ((socket_struct.SocketStruct102)Hub.selfInfo).Field3 = 5;
            Guides.lastTipId = lastTip;
            Guides.StartNextTip();
            Assert.AreEqual(scheduled, Guides.currentTipId);
            Assert.IsTrue(Guides.tipsRunning);
        }

        [Test]
        public void ANoticeOfAnUnknownKindIsDroppedUnseen()
        {
            var payload = new object();
            Guides.QueueNotice(payload, 5);
            Guides.ShowNextNotice();
            Assert.AreSame(payload, Guides.currentNotice);
            Assert.IsFalse(Guides.noticeShowing);
            CollectionAssert.IsEmpty(Guides.notices);
        }

        [Test]
        public void ALockedButtonIsLockedUntilItsQuestIsReached()
        {
            GameObject button = Make("ForgeButton");
            var collider = button.AddComponentOfType<BoxCollider>();
            Guides.OnWindowOpened("Forge");
            Assert.IsFalse(collider.enabled);
            Quests.GetInProgressSet().Add(1002);
            Guides.RefreshLockedButtons("Forge");
            Assert.IsTrue(collider.enabled);
            Guides.RefreshLockedButtons("Nothing");
        }

        [Test]
        public void SceneEntryRunsTheFirstWinningRowOrTheNormalStart()
        {
            Quests.GetCompletedSet().Add(1001);
            Guides.OnSceneEntered();
            Assert.AreEqual(4, Guides.highlightValue, "the type-1 row of the done quest");
            CollectionAssert.AreEqual(new[] { 2, 1 }, Guides.displayedGuideIds);

            Quests.GetCompletedSet().Clear();
            Quests.GetInProgressSet().Add(1002);
            Guides.displayedGuideIds.Add(3);
            Guides.OnSceneEntered();
            Assert.AreEqual(6, Guides.highlightValue, "the second pass's row");
            Assert.IsFalse(Guides.tipsRunning, "its guide was shown before: the check ends there");

            Quests.GetInProgressSet().Clear();
            Quests.GetSubmittedSet().Add(1001);
            Quests.GetSubmittedSet().Add(1002);
            Guides.OnSceneEntered();
            Assert.IsTrue(Guides.tipsRunning, "no winner: the tips start");
            Assert.IsTrue(Guides.HasEntry("QuestButton"), "and the reached quests' objects are marked");
            Assert.IsTrue(Guides.HasEntry("ForgeButton"), "a locked button's row marks its object too");
            Assert.IsFalse(scope.logged.Any(l => l.Contains("group:")), "but sends the root no action");
        }
    }
}
