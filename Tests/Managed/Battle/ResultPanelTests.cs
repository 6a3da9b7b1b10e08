// The views that the end of a battle and the stage flow reach through the registry: the result
// view and the team result panel with the battle's values, the revive and continue dialogs with
// the player's answer, the victory pose, the battle control panel, the dialogue box and the stage
// guide; and a scene without them, where each of these does nothing.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Screens.BattleViews;
using GameScripts.Screens.Rooms;
using GameScripts.Tables;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    [TestFixture]
    public class ResultPanelTests
    {
        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        readonly List<int> answers = new List<int>();

        [SetUp]
        public void ClearAnswers() { answers.Clear(); }

        static T Part<T>(BattleScene scene, string name) where T : Component
        {
            return scene.stage.Keep(new GameObject(name)).AddComponentOfType<T>();
        }

        static UITextWidget Label(BattleScene scene, string name) { return Part<UITextWidget>(scene, name); }

        [Test]
        public void TheResultViewShowsTheValuesInTheModeOfTheOutcome()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                var view = Part<BattleResultView>(scene, "result panel");
                view.parentA = scene.stage.Keep(new GameObject("result parent")).transform;
                view.parentB = scene.stage.Keep(new GameObject("countdown parent")).transform;
                view.pathA = "battle/ui/score panel";
                view.pathB = "battle/ui/stat compare";
                registry.ui.resultPanel = view.GameObjectGetter();
                var tallies = new List<KillTally> { new KillTally(7, 3), new KillTally(9, 1) };
                registry.ConfigureResultView(1, 75, 9, 12, 480, tallies, 2);
                BattleScorePanel panel = view.parentA.GameObjectGetter().SearchComponentInChildren<BattleScorePanel>();
                Assert.IsNotNull(panel, "a victory's score panel under the result parent");
                Assert.IsTrue(panel.resultMode);
                Assert.AreEqual(480, panel.score);
                Assert.AreEqual(2, panel.battleKind, "the win condition grades the score");
                Assert.AreEqual(new[] { 75, 9, 12, 2 }, new[] { view.a, view.b, view.c, view.extra }, "seconds, chain, kills, kill types");
                registry.ConfigureResultView(0, 30, 1, 2, 1, null, 4);
                Assert.IsFalse(view.resultMode, "a defeat shows the countdown mode");
                Assert.AreEqual(view.pathB, view.chosenPath);
                Assert.AreEqual(0, view.extra, "no kill list");
            }
        }

        [Test]
        public void TheType5ViewComparesTheLocalPlayerWithTheFirstOpponent()
        {
            List<SocketStruct093> membersBefore = Hub.battleMembers;
            SocketStruct088 headerBefore = Hub.playerHeader;
            try
            {
                using (var scene = new BattleScene(5, 0, BattleScene.Player(2)))
                {
                    ActorRegistry registry = scene.Open<ActorRegistry>();
                    var view = Part<BattleResultView>(scene, "result panel");
                    registry.ui.resultPanel = view.GameObjectGetter();
                    Hub.playerHeader = new SocketStruct088 { Field1 = 300 };
                    Hub.battleMembers = new List<SocketStruct093> { new SocketStruct093 { Field8 = new SocketStruct088 { Field1 = 100 } },
                                                                    new SocketStruct093 { Field8 = new SocketStruct088 { Field1 = 900 } } };
                    registry.OpenType5Result(false);
                    StatComparePanel panel = view.GameObjectGetter().SearchComponentInChildren<StatComparePanel>();
                    Assert.IsNotNull(panel);
                    Assert.AreEqual("75%", panel.percentLabels[0].GetText(), "against the first opponent only");
                    Assert.IsTrue(panel.headerB.GameObjectGetter().activeSelf && !panel.headerA.GameObjectGetter().activeSelf, "the defeat's header");
                }
            }
            finally
            {
                Hub.battleMembers = membersBefore;
                Hub.playerHeader = headerBefore;
            }
        }

        [Test]
        public void TheTeamResultPanelShowsTheOutcomeAndTheFinalValue()
        {
            using (var scene = new BattleScene(2, 31, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                var panel = Part<TeamBattleResultPanel>(scene, "team result");
                panel.winObject = scene.stage.Keep(new GameObject("win"));
                panel.loseObject = scene.stage.Keep(new GameObject("lose"));
                panel.resultObject = scene.stage.Keep(new GameObject("result"));
                panel.backdrop = scene.stage.Keep(new GameObject("backdrop"));
                panel.rewardLabel = Label(scene, "reward");
                panel.backdrop.SetActive(false);
                registry.ui.teamResultPanel = panel.GameObjectGetter();
                registry.ShowTeamFinalResult(true, 44);
                Assert.AreEqual("44", panel.rewardLabel.GetText());
                Assert.IsTrue(panel.winObject.activeSelf && !panel.loseObject.activeSelf);
                Hub.pvaiModel.lastEndList = new List<StructReward>();
                registry.ShowTeamOutcome(false);
                Assert.IsTrue(panel.backdrop.activeSelf, "the outcome is presented");
                Assert.IsTrue(panel.loseObject.activeSelf && !panel.winObject.activeSelf);
                Assert.IsNull(Hub.pvaiModel.lastEndList);
            }
        }

        static string Formatted(int textId, params object[] arguments)
        {
            return string.Format(CultureInfo.InvariantCulture, ExlTableSet.LookupText(textId) ?? "", arguments);
        }

        [Test]
        public void TheReviveDialogAnswersOneOnConfirmAndZeroWhenItsTimeRunsOut()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                foreach (bool confirmed in new[] { true, false })
                {
                    answers.Clear();
                    var dialog = Part<BattleCountdownDialog>(scene, "revive");
                    dialog.textLabel = Label(scene, "revive text");
                    dialog.hintLabel = Label(scene, "revive hint");
                    dialog.timeout = 4f;
                    registry.ui.reviveDialog = dialog.GameObjectGetter();
                    registry.OpenReviveView(200, 3, 1, 2, 3, 200f, answers.Add);
                    Assert.AreEqual(Formatted(BattleCountdownDialog.OfferText, "(3: 200)"), dialog.textLabel.GetText(), "the price in its unit");
                    Assert.AreEqual(Formatted(BattleCountdownDialog.HintText, "", "1 "), dialog.hintLabel.GetText(), "the revives so far");
                    Assert.AreEqual(4f, dialog.timeout, "the dialog's own time");
                    registry.scene.resourceCache = new Dictionary<string, Object>();
                    if (confirmed)
                        dialog.Confirm();
                    dialog.Step(4.5f);
                    Assert.AreEqual(new[] { confirmed ? 1 : 0 }, answers.ToArray(), confirmed ? "confirmed" : "timed out");
                    Assert.IsNotNull(registry.scene.resourceCache, "the battle stays: the lost result's way back releases it");
                }
            }
        }

        [Test]
        public void TheContinueDialogShowsTheCountsAndAnswersOneOnConfirm()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                var dialog = Part<BattleMessageDialog>(scene, "continue");
                dialog.textLabel = Label(scene, "continue text");
                registry.ui.continueDialog = dialog.GameObjectGetter();
                registry.OpenContinueView(2, 5, answers.Add);
                Assert.AreEqual(ExlTableSet.LookupText(BattleMessageDialog.MessageText) + " 5 / 2.", dialog.textLabel.GetText());
                dialog.Confirm();
                Assert.AreEqual(new[] { 1 }, answers.ToArray());
                Assert.IsFalse(dialog.shown, "closed");
            }
        }

        static ActorObjectPojo_kx PosingActor(BattleScene scene, out ActorBehaviour behaviour)
        {
            behaviour = scene.stage.Actor(200f, 300f);
            GameObject root = behaviour.GameObjectGetter();
            root.AddComponentOfType<ActorPoseComponent>();
            return new ActorObjectPojo_kx { id = 5000, rootObject = root, behaviour = behaviour, alive = true };
        }

        [Test]
        public void ThePosePlaysWhereTheActorStandsAndCallsDoneOnceAtItsEnd()
        {
            using (var scene = new BattleScene(3, 0, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                ActorBehaviour behaviour;
                ActorObjectPojo_kx actor = PosingActor(scene, out behaviour);
                int done = 0;
                Assert.IsTrue(registry.HasPose(actor));
                Assert.IsTrue(registry.PlayActorPose(actor, 1, 1, () => done++));
                Assert.AreEqual(ActorPoseComponent.PoseActionState, behaviour.GetActionState());
                Assert.AreEqual(new Vector3(200f, 300f, 0f), ActorStage.At(behaviour));
                Assert.AreEqual(0, done, "not before the pose ends");
                behaviour.OnActionEnd();
                behaviour.OnActionEnd();
                Assert.AreEqual(1, done);
            }
        }

        [Test]
        public void AnActorThatIsOutPlaysNoPoseAndIsDoneAtOnce()
        {
            using (var scene = new BattleScene(3, 0, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                foreach (string outBy in new[] { "dead state", "not alive" })
                {
                    ActorBehaviour behaviour;
                    ActorObjectPojo_kx actor = PosingActor(scene, out behaviour);
                    if (outBy == "dead state")
                        behaviour.SetActionState(ActorRegistry.DeadActionState);
                    else
                        actor.alive = false;
                    int done = 0;
                    Assert.IsTrue(registry.PlayActorPose(actor, 1, 2, () => done++), outBy);
                    Assert.AreEqual(1, done, outBy);
                    Assert.AreNotEqual(ActorPoseComponent.PoseActionState, behaviour.GetActionState(), outBy);
                }
            }
        }

        [Test]
        public void TheResultSwitchesOffTheFiveBattleControls()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                var panel = Part<BattleControlPanel>(scene, "controls");
                GameObject[] controls = new GameObject[5];
                for (int i = 0; i < controls.Length; i++)
                    controls[i] = scene.stage.Keep(new GameObject("control " + i));
                GameObject inner = scene.stage.Keep(new GameObject("inner"));
                inner.transform.parent = controls[1].transform;
                panel.joystick = controls[0];
                panel.skillButtons = controls[1];
                panel.autoButton = controls[2];
                panel.leaveButton = controls[3];
                panel.pauseButton = null;
                GameObject notOnThePanel = controls[4];
                registry.ui.battleControls = panel.GameObjectGetter();
                registry.ShowBattleResult();
                for (int i = 0; i < 4; i++)
                    Assert.IsFalse(controls[i].activeSelf, "control " + i);
                Assert.IsFalse(inner.activeSelf, "with its children");
                Assert.IsTrue(notOnThePanel.activeSelf && panel.GameObjectGetter().activeSelf, "nothing else");
            }
        }

        [Test]
        public void TheDialogueBoxOpensOnTheLineAndItsCloseGoesOnWithTheArea()
        {
            ExlTableSet tables = Singleton<ExlTableSet>.instance;
            ExlTable talksBefore = tables.configTable071;
            try
            {
                using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
                {
                    ResultRegistry registry = scene.Open<ResultRegistry>();
                    scene.Frames(1);
                    registry.calls.Clear();
                    var rows = new[] { new ExlRow_kx(new object[] { 40, "first line" }), new ExlRow_kx(new object[] { 41, "second line" }) };
                    tables.configTable071 = new ExlTable(rows, new Dictionary<string, int> { { "id", 0 }, { "text", 1 } });
                    tables.configTable071.BuildIdIndex();
                    var box = Part<DialogueBox>(scene, "dialogue");
                    box.label = Label(scene, "dialogue text");
                    box.GameObjectGetter().SetActive(false);
                    registry.ui.dialogueBox = box.GameObjectGetter();
                    registry.ui.hudRoot = scene.stage.Keep(new GameObject("hud"));
                    registry.ui.hudRoot.SetActive(false);
                    registry.state.battleRunning = true;
                    registry.OpenDialogueBox(40, 1);
                    Assert.IsTrue(box.GameObjectGetter().activeSelf);
                    Assert.AreEqual("second line", box.line);
                    Assert.IsFalse(registry.state.battleRunning, "every actor stops");
                    Assert.AreEqual(new[] { "Buttons False True" }, registry.Calls("Buttons").ToArray());
                    box.Step(ActorRegistry.DialogueLineSeconds / 2f);
                    Assert.IsTrue(box.GameObjectGetter().activeSelf, "the line stays its time");
                    box.Step(ActorRegistry.DialogueLineSeconds / 2f);
                    Assert.IsFalse(box.GameObjectGetter().activeSelf, "and then closes");
                    Assert.IsTrue(registry.state.battleRunning && registry.state.dialogueClear, "the registry goes on");
                    Assert.IsTrue(registry.ui.hudRoot.activeSelf);
                    Assert.AreEqual(new[] { "Buttons False True", "Buttons True True" }, registry.Calls("Buttons").ToArray());
                    box.Close();
                    Assert.AreEqual(2, registry.Calls("Buttons").Count, "a second close tells nobody");
                }
            }
            finally
            {
                tables.configTable071 = talksBefore;
            }
        }

        [Test]
        public void TheStageGuideOpensUnderItsAnchorAndItsCloseRestartsTheActors()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                GameObject anchor = scene.stage.Keep(new GameObject(ActorRegistry.StageGuideAnchorName));
                GameObject prefab = scene.stage.Keep(new GameObject("guide prefab"));
                prefab.AddComponentOfType<StageGuidePanel>();
                prefab.transform.LocalScaleSetter(new Vector3(2f, 2f, 2f));
                registry.scene.resourceCache = new Dictionary<string, Object> { { ActorRegistry.StageGuidePrefabPath, prefab } };
                registry.state.battleRunning = true;
                registry.ShowStageGuide();
                StageGuidePanel guide = anchor.SearchComponentInChildren<StageGuidePanel>();
                Assert.IsNotNull(guide, "the guide under its anchor");
                Assert.AreEqual(new Vector3(2f, 2f, 2f), guide.TransformGetter().LocalScaleGetter());
                Assert.IsFalse(registry.state.battleRunning, "the actors wait");
                guide.Close();
                Assert.IsTrue(registry.state.battleRunning, "and start again");
                scene.Frames(1);
                Assert.IsTrue(guide == null, "the guide goes");
            }
        }

        [Test]
        public void ASceneWithoutTheViewsDoesNothing()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open<ActorRegistry>();
                GameObject bare = scene.stage.Keep(new GameObject("bare"));
                var actor = new ActorObjectPojo_kx { id = 5000, rootObject = bare, alive = true };
                bool closed = false;
                foreach (GameObject holder in new[] { null, bare })
                {
                    registry.ui.resultPanel = registry.ui.teamResultPanel = registry.ui.reviveDialog = registry.ui.continueDialog = holder;
                    registry.ui.dialogueBox = registry.ui.battleControls = holder;
                    registry.state.battleRunning = true;
                    registry.ConfigureResultView(1, 1, 1, 1, 1, null, 1);
                    registry.OpenType5Result(true);
                    registry.ShowTeamFinalResult(true, 1);
                    registry.ShowTeamOutcome(true);
                    registry.OpenReviveView(1, 1, 1, 1, 1, 1f, answers.Add);
                    registry.OpenContinueView(1, 1, answers.Add);
                    registry.SwitchOffBattleControls();
                    registry.OpenDialogueBox(40, 0);
                    Assert.IsTrue(registry.state.battleRunning, "no dialogue stops the actors");
                }
                Assert.IsEmpty(answers);
                Assert.AreEqual(0, bare.transform.childCount, "nothing spawned");
                Assert.IsFalse(registry.HasPose(actor) || registry.PlayActorPose(actor, 1, 1, () => Assert.Fail("no pose")));
                Assert.IsFalse(registry.HasStageGuide(bare));
                registry.OpenStageGuide(bare, () => closed = true);
                Assert.IsTrue(closed, "without the guide panel its close runs at once");
            }
        }
    }
}
