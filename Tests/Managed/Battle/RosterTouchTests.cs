using GameScripts.Battle;
using GameScripts.GameState;
using GameStateTests;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using UIKit;

namespace BattleTests
{
    // The roster's touches on the sample town: selection and its highlight, walks to targets and
    // the ground, arrival, routes across scenes, and hiding the player actors.
    [TestFixture]
    public class RosterTouchTests
    {
        static Vector3 At(GameObject o) { return o.transform.PositionGetter(); }

        [Test]
        public void ATouchOnATargetSelectsTheLastOneHitAndWalksToItsFootWithAHighlightForASecond()
        {
            using (var town = new TownStage())
            {
                PlayerRoster roster = town.roster;
                GameObject tableActor = roster.tableActors[180].rootObject;
                var renderer = tableActor.GetComponent<SpriteRenderer>();
                town.Touch(400f, 350f, false);
                Assert.AreSame(tableActor, roster.selectedTarget.target);
                Assert.AreEqual(PlayerRoster.HighlightTint.a, renderer.color.a, 1e-6);
                GameObject over = town.stage.Keep(new GameObject("over"));
                roster.RegisterClickTarget(over, 450f, 350f, 50f, 50f, false);
                roster.selectedTarget = null;
                roster.HitTestClickTargets(TownStage.ScreenOf(450f, 360f));
                Assert.AreSame(over, roster.selectedTarget.target, "the target tested last wins");
                roster.selectedTarget = null;
                roster.clickTargetsB.RemoveAt(1);
                UIKitTestSupport.ScriptedInput.MouseButton(0, false);
                town.stage.Frames(1);

                town.Touch(400f, 350f);
                Assert.IsTrue(roster.walkingToTarget);
                Vector3 goal = roster.localActor.behaviour.GetMoveTarget();
                Assert.AreEqual(400f, goal.x);
                Assert.AreEqual(250f, goal.y, "the player walks to the target's foot");
                town.stage.Frames(4);
                Assert.Less(renderer.color.a, 1f, "still highlighted");
                town.stage.Frames(6);
                Assert.AreEqual(1f, renderer.color.a, "the highlight is off after a second");
            }
        }

        [Test]
        public void ATouchOverTheInterfaceNeitherSelectsNorWalks()
        {
            using (var town = new TownStage())
            {
                UICamera.pointerHitThisFrame = true;
                town.Touch(400f, 350f);
                Assert.IsNull(town.roster.selectedTarget);
                Assert.IsFalse(town.roster.localActor.behaviour.IsMoving());
            }
        }

        [Test]
        public void AGroundTouchAboveTheTopEdgeWalksToTheTopAndShowsTheMarkerThere()
        {
            using (var town = new TownStage())
            {
                town.Touch(600f, 540f);
                Vector3 goal = town.roster.localActor.behaviour.GetMoveTarget();
                Assert.AreEqual(600f, goal.x);
                Assert.AreEqual(500f, goal.y);
                GameObject marker = town.roster.moveMarker.GameObjectGetter();
                Assert.IsTrue(marker.activeSelf);
                Assert.AreEqual(new Vector3(600f, 500f, 0f), marker.transform.LocalPositionGetter());
            }
        }

        [TestCase(500f, 900f, 500f, 500f)]
        [TestCase(500f, 500f, 500f, 500f)]
        [TestCase(-5f, 50f, 0f, 100f)]
        [TestCase(1200f, 300f, 1000f, 300f)]
        public void WalksAreClampedToTheMapArea(float x, float y, float clampedX, float clampedY)
        {
            using (var town = new TownStage())
                Assert.AreEqual(new Vector3(clampedX, clampedY, 3f), town.roster.ClampToWalkArea(new Vector3(x, y, 3f)));
        }

        // The table actor hangs under a parent at (100, 50): its world point is (500, 350) and the
        // player arrives around (500, 300).
        [TestCase(10f, 5f, true)]
        [TestCase(-10f, -5f, true)]
        [TestCase(10.5f, 0f, false)]
        [TestCase(0f, -5.5f, false)]
        public void ArrivalIsWithinTenAndFiveOfTheTargetsWorldFoot(float dx, float dy, bool arrives)
        {
            using (var town = new TownStage())
            {
                PlayerRoster roster = town.roster;
                GameObject.Find(PlayerRoster.TableActorParentName).transform.PositionSetter(new Vector3(100f, 50f, 0f));
                int raised = 0;
                roster.AddRosterEvent(() => raised++);
                roster.selectedTarget = roster.clickTargetsA[0];
                roster.walkingToTarget = true;
                roster.localActor.rootObject.transform.PositionSetter(new Vector3(500f + dx, 300f + dy, 0f));
                roster.CheckArrival();
                Assert.AreEqual(arrives ? 1 : 0, raised);
                Assert.AreEqual(!arrives, roster.walkingToTarget);
            }
        }

        static void RouteTables(PlayerRoster roster)
        {
            SharedSceneTables.Instance.sceneObjectTable = TableFixtures.Indexed(new[] { "id", "scene", "x", "y", "speed", "clipa", "clipb" },
                new object[] { 180, TownStage.TownScene, 400, 300, 1f, "figure/idle", "figure/attack" },
                new object[] { 500, 4, 0, 0, 1f, "figure/idle", "figure/attack" },
                new object[] { 600, 5, 0, 0, 1f, "figure/idle", "figure/attack" });
            SharedSceneTables.Instance.sceneLinkTable = TableFixtures.Indexed(new[] { "id", "owner", "linked", "kind", "x", "y", "clip" },
                new object[] { 903, 6, 4, 0, 0, 0, "figure/idle" },
                new object[] { 901, TownStage.TownScene, 4, 1, 800, 200, "figure/idle" },
                new object[] { 902, 4, 5, 0, 0, 0, "figure/idle" });
        }

        [Test]
        public void RoutesLeadThroughTheSceneLinkTowardsTheActorsScene()
        {
            using (var town = new TownStage(RouteTables))
            {
                PlayerRoster roster = town.roster;
                roster.RouteToTableActor(180);
                Assert.AreEqual(GameEventHub.NoRoute, GameEventHub.pendingTableActorId, "an actor of this scene needs no route");

                roster.RouteToTableActor(500);
                Assert.AreEqual(4, GameEventHub.pendingDestinationScene, "the direct link ends the search");
                Assert.AreEqual(500, GameEventHub.pendingTableActorId);
                Assert.AreEqual(901, GameEventHub.pendingSceneLinkId);
                Assert.IsTrue(roster.linkWalkStarted);
                Assert.AreSame(roster.sceneActors[901].rootObject, roster.selectedTarget.target);

                GameEventHub.ClearPendingRoute();
                roster.selectedTarget = null;
                roster.RouteToTableActor(600);
                Assert.AreEqual(4, GameEventHub.pendingDestinationScene, "two scenes away: through scene 4");
                Assert.AreEqual(600, GameEventHub.pendingTableActorId);
                Assert.AreEqual(GameEventHub.NoRoute, GameEventHub.pendingSceneLinkId);
                Assert.AreSame(roster.sceneActors[901].rootObject, roster.selectedTarget.target);

                roster.selectedTarget = null;
                roster.WalkToKindOneLink();
                Assert.AreSame(roster.sceneActors[901].rootObject, roster.selectedTarget.target);
            }
        }

        [Test]
        public void DeactivatingHidesThePlayersOnceAndActivatingShowsThemAgain()
        {
            using (var town = new TownStage())
            {
                PlayerRoster roster = town.roster;
                var local = roster.localActor.rootObject.GetComponent<SpriteRenderer>();
                var table = roster.tableActors[180].rootObject.GetComponent<SpriteRenderer>();
                roster.Deactivate();
                Assert.IsFalse(local.visible);
                Assert.IsFalse(roster.localActor.rootObject.GetComponent<SpriteAnimation>().enabled);
                local.visible = true;
                roster.Deactivate();
                Assert.IsTrue(local.visible, "the second deactivation does nothing");
                Assert.IsTrue(table.visible, "table actors are not players");
                roster.Activate();
                Assert.IsTrue(roster.localActor.rootObject.GetComponent<SpriteAnimation>().enabled);
                Assert.IsTrue(roster.actorsShown);
            }
        }
    }
}
