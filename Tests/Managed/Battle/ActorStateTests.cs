using System;
using System.Collections.Generic;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorStateTests
    {
        ActorStage stage;
        readonly List<string> calls = new List<string>();
        static readonly Vector3 None = ActorBehaviour.NoTarget;
        static readonly Vector3 Right = new Vector3(1f, 0f, 0f);

        [SetUp]
        public void Begin()
        {
            stage = new ActorStage();
            calls.Clear();
        }

        [TearDown]
        public void End() { stage.Dispose(); }

        Action Record(string what) { return () => calls.Add(what); }

        // (operation, starting state, operation, next state, busy, callbacks run). Every row starts
        // with a done callback "before" set, as a running action would have it.
        object[][] Transitions()
        {
            return new[]
            {
                Row("stand", 4, a => a.Stand("idle", Right), 1, false),
                Row("rest", 1, a => a.Rest("rest", Right), 11, false),
                Row("action", 1, a => a.PlayAction("attack", 4, Right, false, null, null, Record("done")), 4, true),
                Row("steerable action", 2, a => a.PlayAction("skill", 5, Right, true, null, null, null), 5, true),
                Row("hurt", 1, a => a.Hurt("hurt", 0f, 1, None, false, null), 6, true),
                Row("hurt in an action", 4, a => a.Hurt("hurt", 0f, 1, None, false, null), 6, true, "before"),
                Row("hurt before fall", 1, a => a.HurtBeforeFall("hurt", 0f, 1, None, false, null), 12, true),
                Row("launch in an action", 5, a => a.LaunchHurt("fly", 600, 100, 50, 1, false, None, null), 7, true, "before"),
                Row("knock-down", 6, a => a.KnockDown("down", false, 400, 100, 50, 1, false, None), 7, true),
                Row("held launch", 1, a => a.LaunchHeld("die", 600, 100, 50, 1, None, false, false, false, null), 8, false),
                Row("scripted launch", 1, a => a.LaunchScripted("jump", false, 1, 600, 100, 50, None), 9, false),
                Row("scripted move", 1, a => a.MoveScripted("enter", Right, 100f, new Vector3(400f, 200f, 0f), null), 9, true),
                Row("scripted pose", 1, a => a.PoseScripted("pose", 1f, 0f), 9, false),
                Row("action end", 4, a => a.OnActionEnd(), 1, false, "before"),
                Row("hurt end", 6, a => { a.returnToIdle = true; a.OnHurtEnd(); }, 1, false, "before"),
                Row("hurt end before a fall", 12, a => a.OnHurtEnd(), 7, true),
                Row("scripted move end", 9, a => a.OnScriptedMoveEnd(), 1, false, "before"),
                Row("held launch end", 8, a => { a.onLaunchEnd = Record("launch end"); a.OnLaunchAnimationEnd(); }, 8, false, "launch end"),
            };
        }

        static object[] Row(string name, int from, Action<ActorBehaviour> operation, int to, bool busy, params string[] run)
        {
            return new object[] { name, from, operation, to, busy, run };
        }

        [Test]
        public void EachOperationLeadsFromItsStateToTheNext()
        {
            foreach (object[] row in Transitions())
            {
                calls.Clear();
                ActorBehaviour actor = stage.Actor(300f, 200f);
                actor.actionState = (int)row[1];
                actor.onActionDone = Record("before");
                ((Action<ActorBehaviour>)row[2])(actor);
                string name = (string)row[0];
                Assert.AreEqual(row[3], actor.actionState, name);
                Assert.AreEqual(row[4], actor.busy, name + ": busy");
                CollectionAssert.AreEqual((string[])row[5], calls, name + ": callbacks");
            }
        }

        [Test]
        public void AHurtDuringAnActionEndsItFirstWithTheQueueAlreadyCleared()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            int queuedWhenDone = -1, stateWhenDone = -1;
            actor.PlayAction("attack", 4, Right, false, null, null, () =>
            {
                queuedWhenDone = actor.commandQueue.Count;
                stateWhenDone = actor.actionState;
            });
            actor.QueueMove(2, "walk", 100f, Right, new Vector3(500f, 200f, 0f));
            actor.Hurt("hurt", 0f, 1, None, false, Record("hurt done"));
            Assert.AreEqual(0, queuedWhenDone, "the queue was cleared before the action ended");
            Assert.AreEqual(1, stateWhenDone, "the action's end ran");
            Assert.AreEqual(6, actor.actionState, "the queued walk never ran");
            actor.OnHurtEnd();
            CollectionAssert.AreEqual(new[] { "hurt done" }, calls);
            Assert.AreEqual(1, actor.actionState);
        }

        [Test]
        public void ALaunchedHurtEndsWhenBothItsClipAndItsLandingAreOver()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.LaunchHurt("fly", 800, 100, 60, 1, false, None, Record("done"));
            actor.OnHurtEnd();
            Assert.AreEqual(7, actor.actionState, "the clip ended in the air: nothing yet");
            Assert.IsTrue(actor.animationEnded);
            stage.FramesWhileMoving(actor, 60);
            Assert.AreEqual(1, actor.actionState, "the landing finished the hurt");
            Assert.IsFalse(actor.busy);
            CollectionAssert.AreEqual(new[] { "done" }, calls);
        }

        [Test]
        public void AScriptedMoveLeavesTheQueueHeldWhenItArrives()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.MoveScripted("enter", Right, 200f, new Vector3(350f, 200f, 0f), Record("arrived"));
            stage.FramesWhileMoving(actor, 10);
            Assert.AreEqual(new Vector3(350f, 200f, 0f), ActorStage.At(actor));
            Assert.AreEqual(1, actor.actionState);
            Assert.IsTrue(actor.busy, "the end of a scripted move does not clear busy");
            CollectionAssert.AreEqual(new[] { "arrived" }, calls);
            Assert.IsNotNull(actor.onActionDone, "the done callback stays set");
        }

        [Test]
        public void CanActIsFalseOnlyInActionsHurtsAndLaunches()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            var blocked = new[] { 4, 5, 6, 7, 8, 12 };
            for (int state = 1; state <= 13; state++)
            {
                actor.actionState = state;
                Assert.AreEqual(Array.IndexOf(blocked, state) < 0, actor.CanAct(), "state " + state);
                Assert.AreEqual(state == 4, actor.IsAttacking());
            }
            actor.actionState = 13;
            Assert.IsFalse(actor.IsNewMove("walk", 100f, Right), "13 blocks new moves");
        }

        [Test]
        public void AMoveThatChangesNothingIsNoNewMove()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.MoveTo("walk", 120f, Right, None, null);
            Assert.IsFalse(actor.IsNewMove("walk", 120f, Right));
            Assert.IsTrue(actor.IsNewMove("run", 120f, Right));
            Assert.IsTrue(actor.IsNewMove("walk", 150f, Right));
            Assert.IsTrue(actor.IsNewMove("walk", 120f, new Vector3(-1f, 0f, 0f)));
        }

        [Test]
        public void StartKeepsAScriptedStateAndOnlyPositiveStatesAreStored()
        {
            ActorBehaviour scripted = stage.Actor(300f, 200f, 0f, a => a.actionState = 9);
            Assert.AreEqual(9, scripted.actionState);
            ActorBehaviour other = stage.Actor(300f, 200f, 0f, a => a.actionState = 4);
            Assert.AreEqual(1, other.actionState);
            other.SetActionStateIfPositive(0);
            other.SetActionStateIfPositive(-2);
            Assert.AreEqual(1, other.actionState);
            other.SetActionStateIfPositive(11);
            Assert.AreEqual(11, other.actionState);
        }

        [Test]
        public void AnActionPlayedOnThePlayerHitsAndEndsThroughItsCallbacks()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            ActorStage.Player(actor, "idle", "attack");
            actor.PlayAction("attack", 4, Right, false, Record("hit"), null, Record("done"));
            CollectionAssert.AreEqual(new[] { "hit" }, calls, "the clip's start");
            Assert.AreEqual("attack", actor.GetCurrentClipName());
            Assert.AreEqual("", actor.currentAnimation);
            stage.Frames(2);
            CollectionAssert.AreEqual(new[] { "hit", "done" }, calls);
            Assert.AreEqual(1, actor.actionState);
            Assert.AreEqual("idle", actor.GetCurrentClipName(), "back to the standing clip");
        }
    }
}
