using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class PlayerPositionTests
    {
        const long LocalId = 5000, OtherId = 6000;

        static Vector3 At(ActorObjectPojo_kx actor) { return actor.rootObject.transform.PositionGetter(); }

        [Test]
        public void AnUnknownOrDeadPlayerChangesNothing()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx dead = field.registry.AddActor(field.stage, 2, OtherId, 10f, 200f);
                dead.alive = false;
                field.registry.OnPlayerPos(999, 4, new Vector3(1f, 2f, 0f));
                field.registry.OnPlayerPos(OtherId, 4, new Vector3(1f, 2f, 0f));
                Assert.AreEqual(new Vector3(10f, 200f, 0f), At(dead));
                Assert.AreEqual(0, dead.sceneNumber);
                CollectionAssert.IsEmpty(field.registry.calls);
            }
        }

        [Test]
        public void APlayerInThisSceneMovesAndShows()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx other = field.registry.AddActor(field.stage, 2, OtherId, 10f, 200f);
                other.SetActive(false);
                other.behaviour.actionState = 2;
                field.registry.OnPlayerPos(OtherId, field.registry.state.sceneId, new Vector3(300f, 250f, 0f));
                Assert.AreEqual(new Vector3(300f, 250f, 0f), At(other));
                Assert.IsTrue(other.IsRootActive());
                CollectionAssert.AreEqual(new[] { "StopActorMove " + OtherId }, field.registry.calls, "a walking player's move stops first");
            }
        }

        [Test]
        public void APlayerInAnotherSceneIsHiddenAndTheLocalPlayerWalksToTheExit()
        {
            using (var field = new BattleField())
            {
                field.registry.AddActor(field.stage, 2, LocalId, 10f, 200f);
                ActorObjectPojo_kx other = field.registry.AddActor(field.stage, 2, OtherId, 20f, 200f);
                GoodsMgr_kx exit = field.registry.SpawnGoods(10102);
                exit.TransformGetter().PositionSetter(new Vector3(900f, 200f, 0f));
                field.registry.OnPlayerPos(OtherId, 4, new Vector3(300f, 250f, 0f));
                Assert.IsFalse(other.IsRootActive());
                Assert.AreEqual(4, other.sceneNumber);
                CollectionAssert.AreEqual(new[] { "WalkActorTo " + LocalId + " 900" }, field.registry.calls);
            }
        }

        [Test]
        public void TheCamerasPlayerChangingSceneSwitchesTheField()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx local = field.registry.AddActor(field.stage, 2, LocalId, 10f, 200f);
                local.alive = false;
                ActorObjectPojo_kx watched = field.registry.AddActor(field.stage, 2, OtherId, 20f, 200f);
                field.registry.cameraActorId = OtherId;
                field.registry.state.areaIndex = 3;
                field.registry.OnPlayerPos(OtherId, BattleScene.FixtureStage, new Vector3(300f, 250f, 0f));
                CollectionAssert.AreEqual(new[] { "ReleaseMonstersAndGoods", "ResetStage", "SpawnInitialWaves", "StartAllActors", "StartArea 0" },
                    field.registry.calls);
                Assert.AreEqual("fixture_scene", field.registry.scene.sceneDataName, "the scene row's data");
                Assert.AreEqual(1, field.registry.state.areaIndex);
                Assert.IsTrue(watched.IsRootActive());
                Assert.AreEqual(BattleScene.FixtureStage, watched.sceneNumber);
            }
        }

        [Test]
        public void ASceneSwitchOfAStageBattlePlacesTheLocalPlayerInAFormationOfThree()
        {
            using (var field = new BattleField())
            {
                ActorObjectPojo_kx local = field.registry.AddActor(field.stage, 2, LocalId, 10f, 200f);
                ActorObjectPojo_kx away = field.registry.AddActor(field.stage, 2, OtherId, 20f, 200f);
                ActorObjectPojo_kx here = field.registry.AddActor(field.stage, 2, OtherId + 1, 30f, 200f);
                away.sceneNumber = 9;
                field.registry.SwitchScene("fixture", "next");
                CollectionAssert.Contains(field.registry.calls, "Formation 3 0");
                Assert.AreEqual(new Vector3(100f, 200f, 0f), At(local));
                Assert.IsTrue(local.AreActionsEnabled());
                Assert.IsFalse(away.IsRootActive(), "a player in another scene stays hidden");
                Assert.IsTrue(here.IsRootActive());
                Assert.IsFalse(field.registry.state.resultShown);
            }
        }
    }
}
