using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class CameraAndFollowerTests
    {
        // The camera over the stage's map (x 0..1000, depth range 500) with a view of 400 by 200, its
        // layers, and the follow script on an actor at the point, started.
        static BattleCameraFollow Following(ActorStage stage, float x, float y)
        {
            GameObject camera = stage.Keep(new GameObject(BattleCameraFollow.CameraName));
            camera.AddComponentOfType<Camera>();
            var view = camera.AddComponentOfType<BattleCameraController>();
            view.viewWidth = 400f;
            view.viewHeight = 200f;
            var back = stage.Keep(new GameObject(BattleCameraFollow.BackLayerName)).AddComponentOfType<ParallaxLayer>();
            back.factorX = 0.5f;
            back.factorY = 0.25f;
            stage.Keep(new GameObject(BattleCameraFollow.FarLayerName));
            ActorBehaviour actor = stage.Actor(x, y);
            actor.moveSpeed = 0f;
            var follow = actor.GameObjectGetter().AddComponentOfType<BattleCameraFollow>();
            stage.Frames(1);
            return follow;
        }

        static void Put(BattleCameraFollow follow, float x, float y) { follow.TransformGetter().PositionSetter(new Vector3(x, y, 0f)); }

        // (camera x, actor x, new camera x) with a step of (0 + 80) x 0.5 = 40.
        [TestCase(500f, 530f, 530f)]
        [TestCase(500f, 460f, 460f)]
        [TestCase(500f, 600f, 540f)]
        [TestCase(780f, 990f, 800f)]
        [TestCase(220f, 10f, 200f)]
        [TestCase(800f, 900f, 800f)]
        public void TheCameraCentresWithinAStepAndNeverShowsBeyondTheMapEnds(float camera, float actor, float expected)
        {
            using (var stage = new ActorStage())
            {
                BattleCameraFollow follow = Following(stage, 500f, 100f);
                follow.cameraTarget = new Vector3(camera, 100f, -10f);
                Put(follow, actor, 100f);
                follow.FollowActor(0.5f);
                Assert.AreEqual(expected, follow.cameraTarget.x);
                Assert.AreEqual(-10f, follow.cameraTarget.z);
                Assert.AreEqual(follow.cameraTarget, GameObject.Find(BattleCameraFollow.CameraName).transform.PositionGetter());
            }
        }

        // (camera y, actor y, new camera y) with the view 200 high and the range 500.
        [TestCase(300f, 250f, 250f)]
        [TestCase(300f, 450f, 400f)]
        [TestCase(200f, 50f, 100f)]
        [TestCase(400f, 450f, 400f)]
        public void TheViewsTopEdgeGoesToTheRangeAndItsBottomEdgeToTheGround(float camera, float actor, float expected)
        {
            using (var stage = new ActorStage())
            {
                BattleCameraFollow follow = Following(stage, 500f, 100f);
                follow.cameraTarget = new Vector3(500f, camera, 0f);
                Put(follow, 500f, actor);
                follow.FollowActor(0.5f);
                Assert.AreEqual(expected, follow.cameraTarget.y);
            }
        }

        // An orthographic camera's view is its height across the screen's shape; without one the
        // configured view stays.
        [Test]
        public void TheViewIsWhatAnOrthographicCameraShows()
        {
            using (var stage = new ActorStage())
            {
                GameObject holder = stage.Keep(new GameObject(BattleCameraFollow.CameraName));
                var view = holder.AddComponentOfType<BattleCameraController>();
                view.viewWidth = 960f;
                view.viewHeight = 540f;
                stage.Frames(1);
                Assert.AreEqual(960f, view.GetViewWidth(), "no camera: the configured view");
                Camera camera = holder.AddComponentOfType<Camera>();
                camera.orthographic = true;
                camera.orthographicSize = 270f;
                stage.Frames(1);
                Assert.AreEqual(540f, view.GetViewHeight());
                Assert.AreEqual(540f * camera.pixelWidth / camera.pixelHeight, view.GetViewWidth(), 0.01f);
                Assert.AreNotEqual(960f, view.GetViewWidth(), "the host's screen is not 16:9");
            }
        }

        [Test]
        public void TheStartClampsToTheActorAndTheBackLayerStaysAtOrBelowTwenty()
        {
            using (var stage = new ActorStage())
            {
                BattleCameraFollow follow = Following(stage, 50f, 480f);
                Assert.AreEqual(new Vector3(200f, 400f, 0f), follow.cameraTarget, "the left end and the range bound the start");
                Transform back = GameObject.Find(BattleCameraFollow.BackLayerName).transform;
                Transform far = GameObject.Find(BattleCameraFollow.FarLayerName).transform;
                Assert.AreEqual(new Vector3(0f, 20f, 0f), back.PositionGetter(), "(400 - 100) x 0.25 is held at 20");
                follow.cameraTarget = new Vector3(600f, 140f, 0f);
                follow.UpdateLayers();
                Assert.AreEqual(new Vector3(200f, 10f, 0f), back.PositionGetter());
                Assert.AreEqual(new Vector3(400f, 0f, 0f), far.PositionGetter());
            }
        }

        // An owner standing at (600, 200) facing right, its follower with a distance of 100.
        static Follower Companion(ActorStage stage, float x, out ActorBehaviour owner)
        {
            owner = stage.Actor(600f, 200f);
            owner.Face(1f, 0f);
            ActorBehaviour own = stage.Actor(x, 200f);
            var follower = own.GameObjectGetter().AddComponentOfType<Follower>();
            follower.ownerBehaviour = owner;
            follower.followDistance = 100;
            follower.baseSpeed = 160;
            follower.SetAcceleration(0);
            return follower;
        }

        [Test]
        public void TheFollowerWalksToItsPointBehindTheOwnerAndStopsExactlyThere()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour owner;
                Follower follower = Companion(stage, 100f, out owner);
                stage.Frames(30);
                Assert.AreEqual(1, follower.GetState(), "standing");
                Assert.AreEqual(new Vector3(500f, 200f, 0f), follower.TransformGetter().PositionGetter());
            }
        }

        [Test]
        public void AStandingFollowerKeepsFiftyUnitsOfSlackBeforeItWalks()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour owner;
                Follower follower = Companion(stage, 500f, out owner);
                follower.SnapToOwner();
                owner.TransformGetter().PositionSetter(new Vector3(649f, 200f, 0f));
                stage.Frames(4);
                Assert.AreEqual(1, follower.GetState());
                Assert.AreEqual(500f, follower.TransformGetter().PositionGetter().x, "149 away: within the distance and the slack");
                owner.TransformGetter().PositionSetter(new Vector3(651f, 200f, 0f));
                stage.Frames(1);
                Assert.AreEqual(2, follower.GetState(), "151 away: it walks");
                stage.Frames(10);
                Assert.AreEqual(new Vector3(551f, 200f, 0f), follower.TransformGetter().PositionGetter());
                Assert.AreEqual(1, follower.GetState());
            }
        }
        [Test]
        public void InitTakesTheSampleRowsDistanceAccelerationAndSpeedAndABadRowNothing()
        {
            ExlTable before = Follower.table;
            var rows = new[] { new ExlRow_kx(new object[] { 5, "2", "x", "35", "90" }) };
            Follower.table = new ExlTable(rows, new Dictionary<string, int> { { "id", 0 } });
            Follower.table.BuildIdIndex();
            try
            {
                using (var scene = new BattleScene(0, 0, BattleScene.Player(2)))
                {
                    ActorStage stage = scene.stage;
                    ActorBehaviour owner;
                    Follower follower = Companion(stage, 100f, out owner);
                    var record = new ActorObjectPojo_kx { rootObject = owner.GameObjectGetter() };
                    follower.Init(record, 5);
                    Assert.AreEqual(100, follower.GetFollowDistance(), "a distance that is no number changes nothing");
                    Assert.AreEqual(1, stage.Logged("Follower row 5"));
                    // The sample's follower table, loaded from its asset.
                    Follower.table = null;
                    follower.Init(record, 1);
                    Assert.AreEqual(120, follower.GetFollowDistance());
                    Assert.AreEqual(35, follower.GetAcceleration());
                    Assert.AreNotEqual(35, (int)follower.acceleration.word, "kept scrambled");
                    Assert.AreEqual(90, follower.baseSpeed);
                    Assert.AreEqual(new Vector3(480f, 200f, 0f), follower.TransformGetter().PositionGetter(), "snapped behind the owner");
                    Assert.IsTrue(follower.GameObjectGetter().activeSelf);
                }
            }
            finally
            {
                Follower.table = before;
            }
        }
        [Test]
        public void WhileTheOwnerWalksTheFollowerKeepsWalkingAndNearItsPointTakesHalfTheOwnersSpeed()
        {
            using (var stage = new ActorStage())
            {
                ActorBehaviour owner;
                Follower follower = Companion(stage, 497f, out owner);
                owner.actionState = 2;
                owner.moveSpeed = 300f;
                follower.state = 2;
                follower.currentSpeed = 160;
                ActorBehaviour own = follower.GetComponent<ActorBehaviour>();
                own.Face(1f, 0f);
                follower.lastFacingX = own.GetFacing().x;
                follower.lastFacingY = own.GetFacing().y;
                follower.UpdateSpeed(0.125f);
                Assert.AreEqual(150, follower.GetCurrentSpeed(), "within 5 of the point behind a walking owner: 300 / 2");
                Assert.IsFalse(follower.WouldReach(20f, 0f), "no snap while the owner walks");
                owner.actionState = 1;
                Assert.IsTrue(follower.WouldReach(20f, 0f));
            }
        }

        [TestCase(0, 1f, 200f)]
        [TestCase(2, 1f, 200f)]
        [TestCase(2, -1f, 800f)]
        public void TheCameraStartsAtTheLeftEndOrForSide2FacingLeftAtTheRight(int side, float facing, float x)
        {
            using (var stage = new ActorStage())
            {
                BattleCameraFollow follow = Following(stage, 500f, 300f);
                follow.actorBehaviour.Face(facing, 0f);
                int before = GameScripts.GameState.GameEventHub.battleSide;
                GameScripts.GameState.GameEventHub.battleSide = side;
                try
                {
                    follow.SnapToStart();
                }
                finally
                {
                    GameScripts.GameState.GameEventHub.battleSide = before;
                }
                Assert.AreEqual(new Vector3(x, 300f, 0f), follow.cameraTarget);
            }
        }
    }
}
