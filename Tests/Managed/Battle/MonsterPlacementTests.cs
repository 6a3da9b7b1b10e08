using System;
using System.Collections.Generic;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // Where the placement component puts a monster on the fixture battle scene: its battle map set
    // to reach from 100 to 400 in height, the world camera at x 0 showing 960 wide.
    [TestFixture]
    public class MonsterPlacementTests
    {
        const long MonsterId = 9001;

        // A monster fighter with the placement component, started.
        internal sealed class PlacementField : IDisposable
        {
            public readonly CombatField field = new CombatField();
            public readonly ActorObjectPojo_kx monster;
            public readonly MonsterPlacementComponent placement;

            public PlacementField(bool reports = false)
            {
                field.registry.scene.mapView.bottom = 100;
                field.registry.scene.mapView.top = 400;
                GameObject camera = field.stage.Keep(new GameObject(BattleCameraFollow.CameraName));
                camera.AddComponentOfType<BattleCameraController>().viewWidth = 960f;
                monster = field.Fighter(1, MonsterId, 500f, 300f, null, reports);
                monster.ownerRecord.id = 77;
                placement = monster.rootObject.AddComponentOfType<MonsterPlacementComponent>();
                placement.actorId = MonsterId;
                placement.actorActive = true;
                placement.record = monster.ownerRecord;
                placement.reportsEvents = reports;
                field.Frames(1);
            }

            public void Dispose()
            {
                ActorRandom.Install(null);
                field.Dispose();
            }
        }

        static Vector3 At(MonsterPlacementComponent placement) { return placement.TransformGetter().PositionGetter(); }

        [Test]
        public void ASideSpawnStandsAtAWholeHeightFrom150To349JustOutsideTheView()
        {
            using (var f = new PlacementField())
            {
                f.field.Fighter(2, 1, 300f, 300f);
                Assert.IsNotNull(f.placement.cameraController);
                Assert.IsNotNull(f.placement.battleArea);
                var heights = new HashSet<float>();
                for (int i = 0; i < 200; i++)
                {
                    f.placement.SpawnRight(1);
                    Vector3 p = At(f.placement);
                    Assert.That(p.x, Is.InRange(560f, 630f));
                    Assert.That(p.y, Is.InRange(150f, 349f));
                    Assert.AreEqual(Math.Floor(p.y), p.y);
                    heights.Add(p.y);
                    f.placement.SpawnLeft(1);
                    Assert.That(At(f.placement).x, Is.InRange(-630f, -560f));
                }
                Assert.Greater(heights.Count, 50, "heights spread over the range");
                Assert.AreEqual(1, f.monster.behaviour.facingSign, "from the left it faces right");
                var asked = new List<string>();
                ActorRandom.Install((min, max) => { asked.Add(min + ".." + max); return min; });
                f.placement.SpawnAtRandomSide(1);
                Assert.AreEqual(new[] { "1..3", "150..350" }, asked.ToArray());
                Assert.Less(At(f.placement).x, 0f, "1 is the left");
            }
        }

        [Test]
        public void ASideSpawnWithoutATargetPlacesNothingAndADeadPickIsNotRepeated()
        {
            using (var f = new PlacementField())
            {
                ActorObjectPojo_kx dead = f.field.Fighter(2, 1, 300f, 300f);
                f.field.Fighter(2, 2, 350f, 300f);
                dead.behaviour.SetActionState(8);
                int draws = 0;
                ActorRandom.Install((min, max) => { draws++; return 0; });
                f.placement.SpawnRight(1);
                Assert.AreEqual(new Vector3(500f, 300f, 0f), At(f.placement));
                Assert.IsNull(f.placement.target);
                Assert.AreEqual(1, draws, "the pick is not repeated");
                ActorRandom.Install((min, max) => max - 1);
                f.placement.Place(1, 1, 0, 0, 0f);
                Assert.AreEqual(2L, f.placement.target.id);
                Assert.Greater(At(f.placement).x, 0f, "2 is the right");
            }
        }

        [Test]
        public void GridCellsAreCountedFrom1AndTheMonsterFacesItsTarget()
        {
            using (var f = new PlacementField())
            {
                ActorObjectPojo_kx player = f.field.Fighter(2, 1, 100f, 300f);
                f.placement.SetGrid(player, 0f, 150f, 200f, 0f, 60f, 40f);
                f.placement.PlaceAtCell(1, 1);
                Assert.AreEqual(new Vector3(230f, 170f, 0f), At(f.placement));
                Assert.AreEqual(new object[] { 9, -1 }, new object[] { f.monster.behaviour.actionState, f.monster.behaviour.facingSign });
                f.placement.Place(4, 0, 2, 3, 0f);
                Assert.AreEqual(new Vector3(350f, 210f, 0f), At(f.placement));
                ActorRandom.Install((min, max) => max - 1);
                f.placement.Place(8, 0, 4, 1, 0f);
                Assert.AreEqual(new Vector3(230f, 250f, 0f), At(f.placement), "row 3 of rows 1 to 3");
                f.placement.Place(5, 0, 1, 1, 0f);
                Assert.AreEqual(new Vector3(230f, 250f, 0f), At(f.placement), "kind 5 places nothing");
                f.placement.PlaceAtGridCell(1, 100f, 100f, 10f, 10f, 2, 2);
                Assert.AreEqual(new Vector3(115f, 115f, 0f), At(f.placement));
                Assert.AreEqual(1, f.monster.behaviour.facingSign);
            }
        }

        [Test]
        public void AMonsterFromTheSideIsAnnouncedToTheServer()
        {
            using (var server = new BattleServer())
            using (var f = new PlacementField(true))
            {
                f.field.Fighter(2, 1, 300f, 300f);
                f.placement.SpawnRight(1);
                f.placement.PlaceAtCell(1, 1);
                Assert.AreEqual(1, server.EventCount(GameScripts.Net.UnSafeAddMonster_kx.EventId));
                Assert.AreEqual(1, f.field.stage.Logged(MonsterPlacementComponent.PlacedInCellText));
            }
        }
    }
}
