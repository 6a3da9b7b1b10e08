using System.Collections.Generic;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using GameScripts.Sprites;

namespace BattleTests
{
    // The actor's movement component on the fixture battle scene: the move records, the wander's
    // phases, the point moves and stops with their reports, the replay of reported moves and the
    // speed bonuses.
    [TestFixture]
    public class MovementComponentTests
    {
        static Vector3 V(float x, float y) { return new Vector3(x, y, 0f); }

        [Test]
        public void MoveIdZeroStartsTheDefaultMoveAndOnlyAGivenCallbackIsCalledOnArrival()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                ScaledAmountComponent move = actor.movement;
                var arrived = new List<long>();
                move.StartMove(0, V(340f, 300f), V(1f, 0f), id => arrived.Add(id));
                Assert.AreEqual(new object[] { 1, 1, 200f, true }, new object[] { move.moveId, move.moveType, move.speed, move.hasArrivalCallback });
                Assert.AreEqual(2, actor.behaviour.actionState, "walking");
                field.Frames(4);
                CollectionAssert.AreEqual(new[] { 5000L }, arrived, "called once, with the actor id");
                Assert.IsFalse(move.hasArrivalCallback);

                move.StartMove(0, V(380f, 300f), V(1f, 0f), null);
                Assert.IsFalse(move.hasArrivalCallback);
                field.Frames(4);
                Assert.AreEqual(1, arrived.Count, "no callback: nothing is called");

                move.StartMove(99, V(500f, 300f), V(1f, 0f), id => arrived.Add(id));
                Assert.AreEqual(1, move.moveId, "a move without a record changes nothing");
            }
        }

        [Test]
        public void AWanderWalksThenPausesForADrawFromThePauseRange()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f);
                ScaledAmountComponent move = actor.movement;
                var draws = new List<string>();
                ActorRandom.Install((min, max) => { draws.Add(min + ".." + max); return min; });
                field.At(1000);
                move.StartMove(2, V(900f, 300f), V(1f, 0f), null);
                Assert.AreEqual(new object[] { true, 1, 1000L, 1000L }, new object[] { move.wandering, move.wanderPhase, move.phaseStartMs, move.phaseDurationMs });
                field.At(2000);
                field.Frames(1);
                Assert.AreEqual(1, move.wanderPhase, "a phase ends strictly after its time");
                field.At(2001);
                field.Frames(1);
                Assert.AreEqual(new object[] { 2, 11, 300L, 2001L }, new object[] { move.wanderPhase, actor.behaviour.actionState, move.phaseDurationMs, move.phaseStartMs });
                CollectionAssert.AreEqual(new[] { "1000..2000", "300..900" }, draws, "walk, then pause in whole milliseconds");
                field.At(2302);
                field.Frames(1);
                Assert.AreEqual(new object[] { 1, 2 }, new object[] { move.wanderPhase, actor.behaviour.actionState }, "walking again");

                ActorRandom.Install(null);
                move.StartMove(4, V(900f, 300f), V(1f, 0f), null);
                field.At(5000);
                field.Frames(1);
                Assert.AreEqual(700L, move.phaseDurationMs, "equal bounds pause exactly that long");
                actor.behaviour.SetActionState(4);
                field.Frames(1);
                Assert.IsFalse(move.wandering, "another state ends the wander");
            }
        }

        [TestCase(4)] [TestCase(5)] [TestCase(6)] [TestCase(7)] [TestCase(8)] [TestCase(12)]
        public void APointMoveIsRefusedWhileTheActorCannotAct(int state)
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                Singleton<GameEventHub>.instance.moveMarker = Vector3.Zero;
                actor.behaviour.SetActionState(state);
                actor.movement.MoveToPoint(V(500f, 320f));
                Assert.AreEqual(state, actor.behaviour.actionState);
                Assert.AreEqual(Vector3.Zero, actor.movement.target);
                Assert.AreEqual(Vector3.Zero, Singleton<GameEventHub>.instance.moveMarker);
                actor.behaviour.SetActionState(1);
                actor.movement.MoveToPoint(V(500f, 320f));
                Assert.AreEqual(new object[] { 2, 200f }, new object[] { actor.behaviour.actionState, actor.movement.speed });
                Assert.AreEqual(new Vector3(500f, 320f, 2f), Singleton<GameEventHub>.instance.moveMarker);
            }
        }

        [Test]
        public void ASkillMoveRunsAtTheCurrentSkillsMoveSpeedAndReportsIt()
        {
            using (var field = new CombatField())
            using (var server = new BattleServer())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f, null, true);
                var skills = actor.rootObject.AddComponentOfType<ActorSkillSetComponent>();
                skills.skills = new SkillRecord[ActorSkillSetComponent.SkillPlaces];
                skills.skills[0] = new SkillRecord { id = 1001 };
                skills.skills[1] = new SkillRecord { id = 1002, skillValue4 = 240 };
                skills.currentSkillId = 1002;
                actor.behaviour.PlayAction("skill", 5, V(1f, 0f), true, null, null, null);
                actor.movement.direction = V(1f, 0f);
                actor.movement.WalkInDirection();
                Assert.AreEqual(240f, actor.behaviour.moveSpeed);
                Assert.AreEqual(1, server.EventCount(1011), "the skill move is reported");

                skills.currentSkillId = -1;
                actor.movement.WalkInDirection();
                Assert.AreEqual(0f, actor.behaviour.moveSpeed, "no current skill: it stands");
            }
        }

        [Test]
        public void TwoStopsInARowReportOnceTheSecondFindsTheActorIdle()
        {
            using (var field = new CombatField())
            using (var server = new BattleServer())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f, null, true);
                actor.movement.StartMove(0, V(900f, 300f), V(1f, 0f), null);
                actor.movement.StopMove();
                Assert.AreEqual(1, actor.behaviour.actionState);
                actor.movement.StopMove();
                Assert.AreEqual(1, server.EventCount(1000), "the move");
                Assert.AreEqual(1, server.EventCount(1001), "one stop");
            }
        }

        [Test]
        public void AReportedPositionWithin50IsSnappedToFartherTheActorCatchesUpAtDoubleSpeed()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                actor.movement.ReplayMove(V(1f, 0f), V(350f, 300f), V(600f, 300f));
                Assert.AreEqual(V(350f, 300f), ActorStage.At(actor.behaviour), "exactly 50: snapped");
                Assert.AreEqual(new object[] { 2, 200f }, new object[] { actor.behaviour.actionState, actor.behaviour.moveSpeed });
                Assert.AreEqual(V(1f, 0f), actor.movement.lastRemoteDirection);

                actor.behaviour.SetPosition(V(300f, 300f));
                actor.behaviour.StandReset(ScaledAmountComponent.IdleClip, V(1f, 0f));
                actor.movement.ReplayMove(V(1f, 0f), V(350.01f, 300f), V(600f, 300f));
                Assert.AreEqual(V(300f, 300f), ActorStage.At(actor.behaviour), "not snapped");
                Assert.AreEqual(400f, actor.behaviour.moveSpeed, "catching up at double speed");
                Assert.AreEqual(1, actor.behaviour.commandQueue.Count, "the reported move waits");
                Assert.AreEqual(V(600f, 300f), actor.behaviour.commandQueue[0][ActorBehaviour.TargetKey]);
                for (int frame = 0; frame < 6 && actor.behaviour.moveSpeed == 400f; frame++)
                    field.Frames(1);
                Assert.AreEqual(V(350.01f, 300f), ActorStage.At(actor.behaviour), "caught up");
                Assert.AreEqual(200f, actor.behaviour.moveSpeed, "the queued move runs after the catch-up");
                Assert.AreEqual(600f, actor.behaviour.moveTarget.x);
            }
        }

        [Test]
        public void AReportedOriginIsNeverCorrectedAndARemoteEventAboutTheReportedActorIsIgnored()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                actor.movement.StartMove(0, V(900f, 300f), V(1f, 0f), null);
                actor.movement.ReplayStop(Vector3.Zero, V(1f, 0f));
                Assert.AreEqual(1, actor.behaviour.actionState);
                Assert.AreEqual(300f, ActorStage.At(actor.behaviour).y, "stopped where it stands");

                actor.movement.reportsEvents = true;
                actor.movement.ReplayMove(V(1f, 0f), V(320f, 300f), V(600f, 300f));
                Assert.AreEqual(1, actor.behaviour.actionState, "this client reports the actor");
                actor.movement.reportsEvents = false;
                actor.movement.ReplayMove(V(1f, 0f), V(float.NaN, 300f), V(600f, 300f));
                Assert.AreEqual(1, actor.behaviour.actionState, "not a number");
                actor.movement.ReplayMove(V(1f, 0f), V(320f, 300f), V(50000f, 300f));
                Assert.Less(actor.behaviour.moveTarget.x, 50000f, "the destination is kept inside the walk bounds");
            }
        }

        [Test]
        public void TwoSpeedBonusesAddUpAndSpeedTheWalkClipAResetBringsBothBack()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(2, 5000, 300f, 300f);
                var player = ActorStage.Player(actor.behaviour, "idle", ScaledAmountComponent.MoveSpeedClip);
                ((SpriteClipNodeRuntime)player.nodes[1]).clipName = ScaledAmountComponent.MoveSpeedClip;
                SpriteAnimation animation = player.animation;
                animation.AddClip((SpriteAnimationClip)Resources.LoadByPath("figure/idle"), ScaledAmountComponent.MoveSpeedClip);
                Assert.IsNotNull(animation.FindState(ScaledAmountComponent.MoveSpeedClip), "the walk clip's state");
                ScaledAmountComponent move = actor.movement;
                float clipSpeed = animation.FindState(ScaledAmountComponent.MoveSpeedClip).Speed;

                move.ApplySpeedBonus(30, 0, false);
                move.ApplySpeedBonus(20, 0, true);
                Assert.AreEqual(new object[] { 250f, 250f }, new object[] { move.speed, actor.behaviour.moveSpeed });
                Assert.AreEqual(clipSpeed * 1.25f, move.moveClipState.Speed, 1e-5f);
                move.ResetSpeedBonuses();
                Assert.AreEqual(new object[] { 200f, 200f, 0, 0 }, new object[] { move.speed, actor.behaviour.moveSpeed, move.speedBonus, move.speedBonus2 });
                Assert.AreEqual(clipSpeed, move.moveClipState.Speed);

                move.ApplyScaled(0.15f, 0, false);
                Assert.AreEqual(30, move.speedBonus);
            }
        }

        [Test]
        public void RevealingAnActorThatIsNotConcealedDoesNothingAConcealedOneIsShownAgain()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx actor = field.Fighter(1, 9001, 300f, 300f);
                actor.SetVisible(false);
                actor.movement.Reveal();
                Assert.IsFalse(actor.IsVisible(), "not concealed: untouched");
                actor.movement.Conceal();
                Assert.IsTrue(actor.movement.concealed);
                actor.movement.Reveal();
                Assert.IsTrue(actor.IsVisible());
                Assert.IsFalse(actor.movement.concealed);
            }
        }
    }
}
