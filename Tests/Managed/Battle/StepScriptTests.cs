using System;
using System.Collections;
using System.Collections.Generic;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace BattleTests
{
    // The step script player stepped through MoveNext on a host whose update the test runs, over
    // step tables built here, the sample's figure clip and step sprite object, and actors on the
    // stage's map.
    [TestFixture]
    public class StepScriptTests
    {
        const string FigureClip = "figure/idle";
        static readonly string[] StepColumns = { "id", "step", "kind", "target", "mode", "timing", "mirror", "position", "duration", "next" };

        ActorStage stage;
        SampleTables tables;
        StepScriptHost host;
        Action<string> loaderBefore;
        ExlTable playersBefore, movesBefore;
        readonly List<string> loaded = new List<string>();

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        [SetUp]
        public void MakeHost()
        {
            tables = new SampleTables();
            stage = new ActorStage();
            loaderBefore = GameEventHub.levelLoader;
            loaded.Clear();
            GameEventHub.levelLoader = loaded.Add;
            GameEventHub.stepScriptDone = false;
            playersBefore = BattleTableSet.Instance.playerTable;
            movesBefore = BattleTableSet.Instance.moveTable;
            BattleTableSet.Instance.playerTable = TableFixtures.Indexed(new[] { "id", "name", "moveid" }, new object[] { 7, "runner", 1 });
            BattleTableSet.Instance.moveTable = CombatTables.Moves();
            StepScriptTables.Instance.Animations = TableFixtures.Indexed(new[] { "id", "resource" },
                new object[] { 1, FigureClip }, new object[] { 2, "figure/none" });
            Hub.localPlayerInfo = new LocalPlayerInfo(1, 1, "own", 2);
            host = stage.Keep(new GameObject("step host")).AddComponentOfType<StepScriptHost>();
            // Its frames are run by the tests.
            host.enabled = false;
        }

        [TearDown]
        public void DisposeHost()
        {
            GameEventHub.levelLoader = loaderBefore;
            BattleTableSet.Instance.playerTable = playersBefore;
            BattleTableSet.Instance.moveTable = movesBefore;
            StepScriptTables.Instance.Steps = null;
            StepScriptTables.Instance.Animations = null;
            Hub.localPlayerInfo = null;
            Hub.pendingSceneName = null;
            foreach (GameObject made in host.displayObjects)
                if (made != null)
                    TarnuEngine.Object.DestroyImmediateDefault(made);
            stage.Dispose();
            tables.Dispose();
        }

        // Step rows of the kind, target, mode, timing, mirror, position and duration texts given, chained in order.
        IEnumerator Script(params object[][] steps)
        {
            var rows = new object[steps.Length][];
            for (int i = 0; i < steps.Length; i++)
            {
                var row = new object[StepColumns.Length];
                row[0] = i + 1;
                row[1] = 10 + i;
                Array.Copy(steps[i], 0, row, 2, steps[i].Length);
                row[9] = i + 1 < steps.Length ? 11 + i : -1;
                rows[i] = row;
            }
            StepScriptTables.Instance.Steps = TableFixtures.Indexed(StepColumns, rows);
            host.stepRows = StepScriptHost.CollectSteps(10);
            Assert.AreEqual(steps.Length, host.stepRows.Count, "the chain");
            return host.StepScriptPlayer();
        }

        static object[] Step(int kind, string target, string mode = "", string timing = "", string mirror = "", string position = "", string duration = "")
        {
            return new object[] { kind, target, mode, timing, mirror, position, duration };
        }

        // Frames of the host and the waiting routine until it ends (within a limit): the waits it made.
        int RunToEnd(IEnumerator player)
        {
            int waits = 0;
            for (host.Step(ActorStage.FrameTime); player.MoveNext(); host.Step(ActorStage.FrameTime))
            {
                Assert.AreEqual(0, player.Current, "a frame's wait");
                Assert.Less(++waits, 1000);
            }
            return waits;
        }

        [Test]
        public void KindsOutsideOneToFiveAndZeroCountdownsPassWithoutWaitingAndTheEndSetsTheDoneFlag()
        {
            GameObject pan = stage.Keep(new GameObject(StepScriptStep.MovedObjectName));
            IEnumerator player = Script(Step(0, "1"), Step(6, "1"), Step(4, StepScriptStep.Placeholder, "300,0", "100", "", "", "0"));
            Assert.IsFalse(player.MoveNext(), "no step waited");
            Assert.IsTrue(GameEventHub.stepScriptDone);
            Assert.IsTrue(host.moving, "the pan goes on after its step");
            Assert.AreSame(pan, host.movedObject);
            Assert.IsEmpty(loaded, "no fader: no scene change");
        }

        [TestCase("40,60", 40f, 60f)]
        [TestCase("40", -1f, -1f)]
        [TestCase("40,60,80", -1f, -1f)]
        [TestCase("forty,60", -1f, -1f)]
        public void AClipStepPlacesItsSpriteAtItsPointAndKeepsItInModeOne(string point, float x, float y)
        {
            IEnumerator player = Script(Step(1, "1", "1", "1", "1", point, "0.25"));
            Assert.IsTrue(player.MoveNext());
            Assert.AreEqual(0.25f, host.countdown, "the step's own duration");
            GameObject sprite = host.displayObjects[0];
            Assert.AreEqual(new Vector3(x, y, 0f), sprite.transform.PositionGetter());
            Assert.AreEqual(-1f, sprite.transform.LocalScaleGetter().x, "mirrored");
            SpriteAnimation animation = sprite.GetComponent<SpriteAnimation>();
            Assert.IsTrue(animation.IsPlaying(), "the clip plays");
            Assert.AreEqual(AnimationLinearCurve.WrapLoop, ((SpriteAnimationClip)Resources.LoadByPath(FigureClip)).wrapMode, "mode 1 loops");
            Assert.AreEqual(1, RunToEnd(player), "0.25 s in frames of 0.125 s: one more wait");
        }

        [TestCase("99")]
        [TestCase("2")]
        public void AClipStepWithoutARowOrAClipCreatesNothingAndDoesNotWait(string animationId)
        {
            IEnumerator player = Script(Step(1, animationId, "1", "1", "", "0,0", "5"));
            Assert.IsFalse(player.MoveNext());
            Assert.IsEmpty(host.displayObjects);
            Assert.IsTrue(GameEventHub.stepScriptDone);
        }

        [Test]
        public void ATimingOtherThanOneWaitsTheClipsLengthAndModeThreeStopsAStillPlayingClip()
        {
            // Looping, the clip still plays when the step ends.
            var clip = (SpriteAnimationClip)Resources.LoadByPath(FigureClip);
            clip.wrapMode = AnimationLinearCurve.WrapLoop;
            // Kind 5: the class's entry (class 2) picks animation 1; the object gets its fixed name.
            IEnumerator player = Script(Step(5, "0:2;2:1", "3", "0", "", "10,20", "9"));
            Assert.IsTrue(player.MoveNext());
            GameObject sprite = GameObject.Find(StepScriptStep.ClassClipObjectName);
            Assert.IsNotNull(sprite);
            SpriteAnimation animation = sprite.GetComponent<SpriteAnimation>();
            Assert.AreEqual(clip.length, host.countdown, "the clip's length, not the duration");
            Assert.IsEmpty(host.displayObjects, "mode 3 keeps nothing");
            Assert.AreEqual(1, stage.Logged(StepScriptStep.ClassClipLogStart + "False" + StepScriptStep.ClassClipLogMiddle));
            RunToEnd(player);
            Assert.IsFalse(animation.IsPlaying(), "stopped when the step ended");
            stage.Keep(sprite);
        }

        [Test]
        public void ADialogueWithoutAClassChoiceEndsTheScriptAndStillRunsTheEndSteps()
        {
            var box = stage.Keep(new GameObject("box")).AddComponentOfType<DialogueBox>();
            host.dialogueBox = box;
            host.fader = stage.Keep(new GameObject("fader")).AddComponentOfType<ScreenFader>();
            host.fader.enabled = false;
            Hub.pendingSceneName = "next scene";
            IEnumerator player = Script(Step(2, StepScriptStep.Placeholder, "1", "", "", "0:5;1:6", "2"), Step(1, "1", "1", "1", "", "0,0", "1"));
            Assert.IsFalse(player.MoveNext(), "ended at once");
            Assert.IsEmpty(host.displayObjects, "the later step did not run");
            Assert.IsTrue(GameEventHub.stepScriptDone);
            Assert.IsFalse(host.fader.done, "the cover fade runs");
            host.fader.Step(host.fader.duration + 0.1f);
            host.fader.Step(0.1f);
            Assert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loaded.ToArray());
            Assert.AreEqual("next scene", Hub.targetSceneName);
        }

        [Test]
        public void ADialogueLineShowsInTheBoxForItsDisplayTime()
        {
            GameObject boxObject = stage.Keep(new GameObject("box"));
            var box = boxObject.AddComponentOfType<DialogueBox>();
            boxObject.SetActive(false);
            host.dialogueBox = box;
            IEnumerator player = Script(Step(2, StepScriptStep.Placeholder, "0.5", "", "", "2:4", "1"));
            Assert.IsTrue(player.MoveNext());
            Assert.IsTrue(boxObject.activeSelf, "the box is shown");
            Assert.AreEqual(1f, box.totalTime);
            Assert.AreEqual(1f, host.countdown);
            Assert.AreEqual(7, RunToEnd(player), "1 s in frames of 0.125 s: seven more waits");
        }

        [TestCase("2", 1200f)]
        [TestCase("1", -100f)]
        public void ARunningActorHeadsOffTheScreenOnItsSideAtAHeightUpTo400(string side, float goalX)
        {
            GameObject prefab = stage.Keep(new GameObject("runner prefab"));
            prefab.AddComponentOfType<SpriteRenderer>();
            prefab.AddComponentOfType<SpriteAnimation>().playAutomatically = false;
            prefab.AddComponent("AudioSource");
            prefab.AddComponentOfType<ActorBehaviour>();
            prefab.AddComponentOfType<ScaledAmountComponent>();
            host.actorPrefab = prefab;
            IEnumerator player = Script(Step(3, "7", side, "", "", "300,200", "0.5"), Step(3, "8", side, "", "", "0,0", "1"));
            Assert.IsTrue(player.MoveNext());
            ActorBehaviour runner = null;
            foreach (ActorBehaviour behaviour in TarnuEngine.Object.FindObjectsOfType(typeof(ActorBehaviour)))
                if (behaviour.GameObjectGetter() != prefab)
                    runner = behaviour;
            Assert.IsNotNull(runner, "the actor is made");
            stage.Keep(runner.GameObjectGetter());
            Assert.IsTrue(runner.destroyOnArrival);
            Assert.IsFalse(runner.clampToMap);
            Assert.AreEqual(goalX, runner.moveTarget.x);
            Assert.That(runner.moveTarget.y, Is.InRange(0f, 400f));
            Assert.AreEqual(Math.Floor(runner.moveTarget.y), runner.moveTarget.y, "a whole height");
            Assert.IsTrue(runner.moving);
            Assert.AreEqual(1, runner.GetComponent<ScaledAmountComponent>().moveId);
            RunToEnd(player);
            Assert.AreEqual(new[] { runner.GameObjectGetter() }, host.displayObjects.ToArray(), "kept once its step ended; actor 8 has no row");
        }

        [Test]
        public void APanWithThePlaceholderKeepsItsStartAndMovesTowardTheGoalAtItsHeight()
        {
            GameObject pan = stage.Keep(new GameObject(StepScriptStep.MovedObjectName));
            pan.transform.PositionSetter(new Vector3(100f, 50f, 3f));
            IEnumerator player = Script(Step(4, StepScriptStep.Placeholder, "300,999", "400", "", "", "0.25"));
            Assert.IsTrue(player.MoveNext());
            Assert.AreEqual(new Vector3(100f, 50f, 3f), pan.transform.PositionGetter());
            Assert.AreEqual(new Vector3(300f, 50f, 3f), host.moveTarget);
            Assert.AreEqual(new Vector3(1f, 0f, 0f), host.moveDirection);
            host.Step(0.25f);
            Assert.AreEqual(new Vector3(200f, 50f, 3f), pan.transform.PositionGetter());
            host.Step(0.5f);
            Assert.IsFalse(host.moving, "past the goal: the pan stops");
            Assert.IsFalse(player.MoveNext());

            player = Script(Step(4, "20,5", "20,0", "400", "", "", "0"));
            Assert.IsFalse(player.MoveNext());
            Assert.AreEqual(new Vector3(20f, 50f, 3f), pan.transform.PositionGetter(), "placed at the target's x");
            Assert.IsFalse(host.moving, "already at its goal");
        }

        [Test]
        public void DisposingAWaitingPlayerSkipsTheEndSteps()
        {
            IEnumerator player = Script(Step(1, "1", "2", "1", "", "0,0", "1"));
            Assert.IsTrue(player.MoveNext());
            ((IDisposable)player).Dispose();
            Assert.IsFalse(player.MoveNext());
            Assert.IsFalse(GameEventHub.stepScriptDone);
            Assert.Throws<NotSupportedException>(player.Reset);
        }

        [Test]
        public void AChainThatComesBackEndsThereAndStartingWithoutRowsPlaysNothing()
        {
            StepScriptTables.Instance.Steps = TableFixtures.Indexed(StepColumns,
                new object[] { 1, 10, 0, "", "", "", "", "", "", 11 }, new object[] { 2, 11, 0, "", "", "", "", "", "", 10 });
            Assert.AreEqual(2, StepScriptHost.CollectSteps(10).Count);
            Assert.AreEqual(1, stage.Logged("returns to step 10"));
            host.StartScript(12);
            Assert.IsEmpty(host.stepRows);
        }
    }
}
