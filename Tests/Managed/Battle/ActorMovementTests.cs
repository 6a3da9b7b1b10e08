using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorMovementTests
    {
        ActorStage stage;
        static readonly Vector3 None = ActorBehaviour.NoTarget;

        [SetUp]
        public void Begin() { stage = new ActorStage(); }

        [TearDown]
        public void End() { stage.Dispose(); }

        [Test]
        public void AWalkThatWouldOvershootEndsExactlyOnItsTarget()
        {
            ActorBehaviour actor = stage.Actor(200f, 200f);
            Assert.IsTrue(actor.MoveTo("walk", 300f, new Vector3(-1f, 0f, 0f), new Vector3(260f, 230f, 0f), null));
            Assert.AreEqual(2, actor.actionState);
            Assert.IsTrue(actor.busy, "a walk to a point holds the queue");
            Assert.AreEqual(1, actor.facingSign, "the direction is toward the target, not the fallback");
            stage.FramesWhileMoving(actor, 10);
            Assert.AreEqual(new Vector3(260f, 230f, 0f), ActorStage.At(actor));
            Assert.AreEqual(1, actor.actionState, "arrival returns to idle");
            Assert.IsFalse(actor.busy);
            Assert.IsTrue(ActorBehaviour.IsNoTarget(actor.moveTarget));
        }

        [Test]
        public void AMoveWithoutTargetKeepsGoingAndNoTargetIsNeverClampedIntoTheMap()
        {
            ActorBehaviour actor = stage.Actor(500f, 300f);
            Assert.AreEqual(None, actor.ClampPoint(None), "no target stays no target");
            Assert.AreEqual(new Vector3(980f, 500f, 3f), actor.ClampPoint(new Vector3(2000f, 900f, 3f)), "margin 20 in x, top in y, z kept");
            actor.MoveTo("walk", 80f, new Vector3(1f, 0f, 0f), None, null);
            Assert.IsFalse(actor.busy);
            stage.Frames(4);
            Assert.AreEqual(new Vector3(540f, 300f, 0f), ActorStage.At(actor));
            Assert.IsTrue(actor.moving, "no end point: it walks on");
        }

        [Test]
        public void AScriptedMoveAtSpeedZeroPlacesTheActorAtOnceWithoutATargetNothingMoves()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.MoveScripted("enter", new Vector3(-1f, 0f, 0f), 0f, new Vector3(420f, 260f, 0f), null);
            Assert.AreEqual(new Vector3(420f, 260f, 0f), ActorStage.At(actor));
            Assert.AreEqual(9, actor.actionState);
            Assert.AreEqual("enter", actor.currentAnimation);
            Assert.AreEqual(-1, actor.facingSign, "it faces along the face vector");
            Assert.IsTrue(actor.busy);

            actor.MoveScripted("enter", new Vector3(1f, 0f, 0f), 0f, None, null);
            Assert.AreEqual(new Vector3(420f, 260f, 0f), ActorStage.At(actor), "no target: not moved");
            Assert.IsFalse(actor.busy);
            actor.KnockBack(false, false, 0f, 1, None);
            stage.Frames(2);
            Assert.AreEqual(new Vector3(420f, 260f, 0f), ActorStage.At(actor));
        }

        [Test]
        public void ALaunchRisesOverHalfItsTimeAndDistanceTurnsToAFallAtTheApexAndLands()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.StartLaunch("fly", false, 1001, 301, 100, 1, false, None);
            Assert.AreEqual(1001, actor.launchParams.duration);
            Assert.AreEqual(301, actor.launchParams.distance);
            Assert.AreEqual(2, actor.moveKind);
            Assert.AreEqual(305f, actor.moveDirX, 1e-3f, "150 over 0.5 s, plus 5");
            Assert.AreEqual(-800f, actor.gravity, 1e-3f, "2 x 100 / 0.5 squared");
            Assert.AreEqual(400f, actor.moveDirY, 1e-3f, "reaches the height after 0.5 s");
            Assert.AreEqual(300f, actor.launchApexY);

            int rising = 0;
            Vector3 before = ActorStage.At(actor);
            while (actor.moveKind == 2 && rising < 20)
            {
                before = ActorStage.At(actor);
                stage.Frames(1);
                rising++;
            }
            Assert.AreEqual(3, actor.moveKind, "the apex starts the fall");
            Assert.AreEqual(4, rising);
            Assert.AreEqual(305f, actor.moveDirX, 1e-3f, "the fall flies the other 150 over 500 ms");
            Assert.AreEqual(-800f, actor.gravity, 1e-3f);
            var landing = new Vector3(before.x + 150f, 200f, 0f);
            Assert.AreEqual(landing, actor.moveTarget, "150 beyond where the apex frame began, on the launch's ground");

            stage.FramesWhileMoving(actor, 40);
            Assert.AreEqual(0, actor.moveKind);
            Assert.AreEqual(landing, ActorStage.At(actor));
        }

        [Test]
        public void ALaunchGivenATargetLandsOnIt()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            var target = new Vector3(380f, 220f, 0f);
            actor.StartLaunch("fly", false, 800, 200, 60, 1, false, target);
            Assert.AreEqual(target, actor.moveTarget);
            stage.FramesWhileMoving(actor, 60);
            Assert.AreEqual(target, ActorStage.At(actor));
        }

        [Test]
        public void AFallIsStoppedByTheMapBottomAndLandsOnIt()
        {
            ActorBehaviour actor = stage.Actor(300f, 300f);
            actor.Fall("fall", false, 500, 0, 100, 1, false, new Vector3(300f, 40f, 0f));
            Assert.IsTrue(actor.moving, "no distance, but a height: straight down");
            float lowest = 300f;
            for (int i = 0; i < 40 && actor.moving; i++)
            {
                stage.Frames(1);
                lowest = System.Math.Min(lowest, ActorStage.At(actor).y);
            }
            Assert.IsFalse(actor.moving);
            Assert.AreEqual(100f, lowest);
            Assert.AreEqual(new Vector3(300f, 100f, 0f), ActorStage.At(actor));
        }

        [Test]
        public void ALaunchWithoutDistanceOrDurationStartsNothing()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.Launch(false, 500, 0, 100, 1, false, None);
            Assert.IsFalse(actor.moving, "both velocities must be non-zero");
            actor.Launch(false, 0, 100, 100, 1, false, None);
            Assert.IsFalse(actor.moving);
            Assert.AreEqual(0, actor.ballisticSteps);
        }

        // (x, step, cancelled): left limit 0 + margin 20 with a sprite 40 wide stops x + dx < 0;
        // right limit 1000 stops x + dx > 1000.
        static readonly object[][] SideSteps =
        {
            new object[] { 30f, -29f, false }, new object[] { 30f, -30f, false }, new object[] { 30f, -31f, true },
            new object[] { 990f, 10f, false }, new object[] { 990f, 11f, true },
        };

        [Test]
        public void ASideStepIsCancelledExactlyWhereTheSpriteWouldLeaveTheMap()
        {
            foreach (object[] c in SideSteps)
            {
                ActorBehaviour actor = stage.Actor((float)c[0], 200f, 40f);
                float step = (float)c[1];
                Assert.AreEqual((bool)c[2] ? 0f : step, actor.ClampStepX(step), "x " + c[0] + " step " + step);
                Assert.AreEqual((bool)c[2], actor.blockedX);
            }
        }

        [Test]
        public void TheLeftLimitEightyWithASpriteFortyWide()
        {
            stage.map.left = 80;
            ActorBehaviour actor = stage.Actor(100f, 200f, 40f);
            Assert.AreEqual(-20f, actor.ClampStepX(-20f), "x + dx = 80 stays");
            Assert.AreEqual(0f, actor.ClampStepX(-20.5f), "x + dx < 80 is cancelled");
            Vector3 before = ActorStage.At(actor);
            actor.MoveBy(-30f, 0f);
            Assert.AreEqual(before, ActorStage.At(actor));
            Assert.IsTrue(actor.blockedX);
        }

        [Test]
        public void TheTopLimitHoldsOnTheGroundButNotInTheAirTheBottomAlways()
        {
            ActorBehaviour actor = stage.Actor(300f, 495f);
            Assert.AreEqual(0f, actor.ClampStepY(10f));
            Assert.AreEqual(500f, actor.ClampY(700f));
            actor.moveKind = 2;
            Assert.AreEqual(10f, actor.ClampStepY(10f), "a launch passes the top");
            Assert.AreEqual(700f, actor.ClampY(700f));
            actor.TransformGetter().PositionSetter(new Vector3(300f, 105f, 0f));
            Assert.AreEqual(0f, actor.ClampStepY(-10f), "the bottom stops a falling step");
            Assert.IsFalse(actor.IsInsideMap(10f, 200f));
            actor.moveKind = 0;
            Assert.IsTrue(actor.IsInsideMap(20f, 200f));
        }

        [Test]
        public void KeepInViewTurnsTheActorOnceAtTheViewEdge()
        {
            stage.view.TransformGetter().PositionSetter(new Vector3(500f, 0f, 0f));
            stage.view.width = 400f;
            ActorBehaviour actor = stage.Actor(680f, 200f, 20f);
            actor.keepInView = true;
            actor.Face(1f, 0f);
            Assert.AreEqual(10f, actor.ClampStepToView(30f), "cut at the right edge 700");
            Assert.AreEqual(-1, actor.facingSign, "turned about");
            Assert.IsTrue(actor.turnedAtView);
            Assert.AreEqual(30f, actor.ClampStepToView(30f), "no second cut until cleared");
            Assert.AreEqual(-1, actor.facingSign);
            actor.turnedAtView = false;
            Assert.AreEqual(10f, actor.ClampStepToView(30f));
            Assert.AreEqual(1, actor.facingSign);
        }

        [Test]
        public void ANaNStepMovesNothing()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.clampToMap = false;
            Assert.AreEqual(new Vector3(300f, 200f, 0f), actor.MoveBy(float.NaN, 5f));
            Assert.AreEqual(new Vector3(300f, 200f, 0f), ActorStage.At(actor));
        }

        [Test]
        public void FaceFlipsTheRendererAndZeroOnlyReappliesIt()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.Face(-3f, 1f);
            Assert.AreEqual(new Vector2(-1f, 1f), actor.spriteRenderer.scale);
            Assert.AreEqual(-1, actor.facingSign);
            actor.Face(0f, 0f);
            Assert.AreEqual(-3f, actor.moveDirX, "(0, 0) keeps the direction");
            Assert.AreEqual(new Vector2(-1f, 1f), actor.GetFacing());
            actor.Face(2f, 0f);
            Assert.AreEqual(new Vector2(1f, 1f), actor.spriteRenderer.scale);
        }

        [Test]
        public void ASlideStopsAtItsTarget()
        {
            ActorBehaviour actor = stage.Actor(300f, 200f);
            actor.PlayAction("attack", 4, new Vector3(1f, 0f, 0f), false, null, null, null);
            Assert.IsFalse(actor.StartSlide(0f, new Vector3(), None));
            Assert.IsTrue(actor.StartSlide(200f, new Vector3(), new Vector3(340f, 200f, 0f)));
            stage.Frames(1);
            Assert.AreEqual(new Vector3(325f, 200f, 0f), ActorStage.At(actor), "one frame's slide");
            stage.Frames(2);
            Assert.AreEqual(new Vector3(340f, 200f, 0f), ActorStage.At(actor));
            Assert.IsFalse(actor.sliding);
        }
    }
}
