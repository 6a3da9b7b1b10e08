using System;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorCommandTests
    {
        ActorStage stage;
        ActorBehaviour actor;
        static readonly Vector3 None = ActorBehaviour.NoTarget;
        static readonly Vector3 Right = new Vector3(1f, 0f, 0f);

        [SetUp]
        public void Begin()
        {
            stage = new ActorStage();
            actor = stage.Actor(300f, 200f);
        }

        [TearDown]
        public void End() { stage.Dispose(); }

        [Test]
        public void TheNewestRequestReplacesTheWaitingOne()
        {
            Assert.IsNull(actor.DequeueCommand(), "no queue yet");
            actor.QueueMove(2, "walk", 100f, Right, new Vector3(400f, 200f, 0f));
            actor.QueueAction("attack", 4, Right, false, null, null, null);
            Assert.AreEqual(1, actor.commandQueue.Count);
            Assert.AreEqual(4, actor.commandQueue[0][ActorBehaviour.TypeKey]);
            Assert.IsNotNull(actor.DequeueCommand());
            Assert.IsNull(actor.DequeueCommand());
            Assert.AreEqual(0, actor.commandQueue.Count);
        }

        [Test]
        public void ACommandWaitsWhileBusyAndRunsOnceFree()
        {
            actor.QueueAction("attack", 5, Right, true, null, null, null);
            actor.busy = true;
            actor.RunNextCommand();
            Assert.AreEqual(1, actor.commandQueue.Count);
            Assert.AreEqual(1, actor.actionState);
            actor.busy = false;
            actor.RunNextCommand();
            Assert.AreEqual(5, actor.actionState);
            Assert.IsTrue(actor.steerable);
            Assert.AreEqual(0, actor.commandQueue.Count);
        }

        [Test]
        public void AWalkThatArrivesRunsTheQueuedCommand()
        {
            actor.MoveTo("walk", 200f, Right, new Vector3(340f, 200f, 0f), null);
            actor.QueueAction("attack", 4, Right, false, null, null, null);
            stage.FramesWhileMoving(actor, 10);
            Assert.AreEqual(4, actor.actionState, "the queued action ran on arrival");
        }

        [Test]
        public void ARunCommandAlwaysDropsTheTargetAndSomeTypesDoNothingMore()
        {
            actor.moveTarget = new Vector3(10f, 10f, 0f);
            actor.QueueStand("idle", Right);
            actor.RunNextCommand();
            Assert.AreEqual(1, actor.actionState);
            Assert.IsTrue(ActorBehaviour.IsNoTarget(actor.moveTarget), "a stand in state 1 changes only the target");

            actor.QueueType8("hit", 1f, 1, new Vector3(400f, 200f, 0f), true, false, new Action(() => Assert.Fail("not run")));
            actor.RunNextCommand();
            Assert.AreEqual(0, actor.commandQueue.Count, "taken from the queue");
            Assert.AreEqual(1, actor.actionState);
            Assert.IsFalse(actor.moving);
            Assert.AreEqual(new Vector3(300f, 200f, 0f), ActorStage.At(actor));
        }

        [Test]
        public void AMoveStoredWithoutTargetWalksAlongItsFace()
        {
            var command = new RequestParams { { ActorBehaviour.TypeKey, 2 }, { ActorBehaviour.ClipKey, "walk" },
                                              { ActorBehaviour.SpeedKey, 80f }, { ActorBehaviour.FaceKey, new Vector3(-1f, 0f, 0f) } };
            actor.EnqueueCommand(command);
            actor.RunNextCommand();
            Assert.AreEqual(2, actor.actionState);
            Assert.IsTrue(ActorBehaviour.IsNoTarget(actor.moveTarget));
            Assert.IsFalse(actor.busy);
            stage.Frames(2);
            Assert.AreEqual(new Vector3(280f, 200f, 0f), ActorStage.At(actor));
        }

        [Test]
        public void StopSteeringIsQueuedOnlyInASteerableAction()
        {
            actor.QueueStand("idle", Right);
            actor.QueueStopSteering(Right);
            Assert.AreEqual(1, actor.commandQueue.Count, "outside: neither cleared nor filled");
            Assert.AreEqual(1, actor.commandQueue[0][ActorBehaviour.TypeKey]);
            actor.PlayAction("skill", 5, Right, true, null, null, null);
            actor.QueueStopSteering(Right);
            Assert.AreEqual(6, actor.commandQueue[0][ActorBehaviour.TypeKey]);
        }

        [Test]
        public void ACallbackOfTheWrongKindCountsAsNoneAWrongValueRunsNothing()
        {
            var command = new RequestParams { { ActorBehaviour.TypeKey, 4 }, { ActorBehaviour.ClipKey, "attack" },
                                              { ActorBehaviour.StateKey, 4 }, { ActorBehaviour.FaceKey, Right },
                                              { ActorBehaviour.SteerableKey, false }, { ActorBehaviour.HitKey, new Action<int>(n => {}) } };
            actor.EnqueueCommand(command);
            actor.RunNextCommand();
            Assert.AreEqual(4, actor.actionState);
            Assert.IsNull(actor.onActionHit);

            actor.OnActionEnd();
            actor.EnqueueCommand(new RequestParams { { ActorBehaviour.TypeKey, 2 }, { ActorBehaviour.ClipKey, "walk" },
                                                     { ActorBehaviour.SpeedKey, 80 }, { ActorBehaviour.FaceKey, Right } });
            actor.RunNextCommand();
            Assert.AreEqual(1, actor.actionState, "an int speed is no float: nothing ran");
            Assert.AreEqual(0, actor.commandQueue.Count, "the command has left the queue");
            Assert.AreEqual(1, stage.Logged(ActorBehaviour.BadCommandText));
        }
    }
}
