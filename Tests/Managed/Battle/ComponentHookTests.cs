using System;
using GameScripts.Battle;
using GameScripts.Sprites;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace BattleTests
{
    // The registry's operations on the components of a fixture monster, with the field registry's
    // stand-ins off: its launch component (ScaledAmountComponent), its move component
    // (MonsterPlacementComponent, on a grid from (200, 100) in cells of 50 by 40), its gauge and its
    // hit pause; and the table actors of the player roster, re-textured from their two sets.
    [TestFixture]
    public class ComponentHookTests
    {
        // The placement field's monster, its move component on the grid, the registry's stand-ins off.
        sealed class HookField : IDisposable
        {
            readonly MonsterPlacementTests.PlacementField placed = new MonsterPlacementTests.PlacementField();

            public HookField()
            {
                registry.standIns = false;
                placement.SetGrid(null, 0f, 100f, 200f, 0f, 50f, 40f);
            }

            public CombatField field { get { return placed.field; } }
            public CombatRegistry registry { get { return placed.field.registry; } }
            public ActorObjectPojo_kx fighter { get { return placed.monster; } }
            public MonsterPlacementComponent placement { get { return placed.placement; } }
            public GameObject root { get { return fighter.rootObject; } }
            public ScaledAmountComponent launcher { get { return fighter.movement; } }
            public ActorBehaviour behaviour { get { return fighter.behaviour; } }

            public void Dispose() { placed.Dispose(); }
        }

        static Vector3 V(float x, float y) { return new Vector3(x, y, 0f); }

        static Vector3 At(GameObject holder) { return holder.transform.PositionGetter(); }

        [Test]
        public void TheLaunchComponentTakesTheFacingFlagTheMovesAndTheStop()
        {
            using (var f = new HookField())
            {
                f.registry.SetActorFacing(f.fighter, false);
                Assert.IsFalse(f.behaviour.returnToIdle);
                f.registry.SetUpActorFacing(f.fighter);
                Assert.IsTrue(f.behaviour.returnToIdle);

                Assert.IsNull(f.launcher.GetMove(3));
                f.registry.PreloadObjectMove(f.root, 3);
                Assert.AreEqual(300f, f.launcher.GetMove(3).baseValue, "loaded in advance");

                f.registry.LaunchObjectMove(f.root, 1, V(900f, 300f), V(1f, 0f), 0);
                Assert.AreEqual(new object[] { 1, 200f, 2 }, new object[] { f.launcher.moveId, f.launcher.speed, f.behaviour.actionState });
                f.registry.StopActorMove(f.fighter);
                Assert.AreEqual(1, f.behaviour.actionState, "stands where it is");
                CollectionAssert.Contains(f.registry.calls, "StopActorMove " + f.fighter.id);

                f.registry.SetObjectLauncherEnabled(f.root, false);
                Assert.IsFalse(f.launcher.actorActive);
                f.registry.LaunchObjectMove(f.root, 1, V(900f, 300f), V(1f, 0f), 0);
                Assert.AreEqual(1, f.behaviour.actionState, "a disabled launcher does not move");
                f.registry.SetObjectLauncherEnabled(f.root, true);
                Assert.IsTrue(f.launcher.actorActive);
            }
        }

        [Test]
        public void APooledActorIsResetAndShownAgain()
        {
            using (var f = new HookField())
            {
                f.launcher.ApplySpeedBonus(30, 0, false);
                f.launcher.ApplySpeedBonus(20, 0, true);
                f.launcher.concealed = true;
                f.launcher.ShowActor(false);
                Assert.IsFalse(f.root.activeSelf);
                f.registry.ResetPooledActor(f.fighter);
                Assert.AreEqual(new object[] { 0, 0, 200f, false }, new object[] { f.launcher.speedBonus, f.launcher.speedBonus2, f.launcher.speed, f.launcher.concealed });
                Assert.IsTrue(f.root.activeSelf);
                Assert.IsTrue(f.fighter.spriteRenderer.visible);
            }
        }

        // The walk of move 1 is 200; the other bonus of 10 stays whatever the row says.
        [TestCase(2, 250f, 0, TestName = "AFlatBonusIsAdded")]
        [TestCase(3, 510f, 0, TestName = "AScaledBonusIsAShareOfTheBaseSpeedAndAZeroSlotChangesNothing")]
        [TestCase(1, 210f, 0, TestName = "ARowWithoutBonusesClearsTheRowBonus")]
        [TestCase(4, 210f, 1, TestName = "ABonusThatIsNoNumberIsLoggedAndSkipped")]
        [TestCase(99, 210f, 0, TestName = "AMissingRowOnlyClearsTheRowBonus")]
        [TestCase(-1, 210f, 0, TestName = "ANegativeRowOnlyClearsTheRowBonus")]
        public void TheAppearanceRowGivesTheLaunchComponentItsRowBonus(int rowId, float speed, int logged)
        {
            BattleTableSet tables = BattleTableSet.Instance;
            ExlTable before = tables.appearanceNameTable;
            tables.appearanceNameTable = TableFixtures.Indexed(new[] { "id", "name", "kind1", "value1", "kind2", "value2" },
                new object[] { 1, "robe", 0, "0", 0, "0" },
                new object[] { 2, "armour", ActorObjectPojo_kx.FlatBonusKind, "40", 0, "0" },
                new object[] { 3, "boots", ActorObjectPojo_kx.ScaledBonusKind, "1.5", ActorObjectPojo_kx.FlatBonusKind, "0" },
                new object[] { 4, "broken", ActorObjectPojo_kx.FlatBonusKind, "forty", 0, "0" });
            try
            {
                using (var f = new HookField())
                {
                    f.launcher.ApplySpeedBonus(10, 0, false);
                    f.registry.ApplyActorBonusRow(f.fighter, 2);
                    f.registry.ApplyActorBonusRow(f.fighter, rowId);
                    Assert.AreEqual(speed, f.launcher.speed);
                    Assert.AreEqual(10, f.launcher.speedBonus);
                    Assert.AreEqual(logged, f.field.stage.Logged(ActorObjectPojo_kx.BadBonusText + rowId));
                }
            }
            finally
            {
                tables.appearanceNameTable = before;
            }
        }

        [Test]
        public void TheMoveComponentPlacesWalksAndLaunchesTheObject()
        {
            using (var f = new HookField())
            {
                Assert.IsTrue(f.registry.HasObjectMover(f.root));
                f.registry.SetObjectMoverEnabled(f.root, false);
                Assert.IsFalse(f.placement.actorActive);
                f.registry.SetObjectMoverEnabled(f.root, true);
                Assert.IsTrue(f.placement.actorActive);

                f.registry.LaunchObjectToward(f.root, V(900f, 300f), 321f, 99);
                Assert.AreEqual(321f, f.launcher.speed, "a move without a record keeps the speed handed over");
                f.registry.LaunchObjectToward(f.root, V(900f, 300f), 321f, 1);
                Assert.AreEqual(new object[] { 1, 200f, 2 }, new object[] { f.launcher.moveId, f.launcher.speed, f.behaviour.actionState });

                f.registry.PlaceObjectAtCell(f.root, 2, 3);
                Assert.AreEqual(V(325f, 160f), At(f.root), "its own grid");
                f.registry.MoveObjectToCell(f.root, -1, 0f, 100f, 100f, 100f, 1, 2);
                Assert.AreEqual(V(150f, 150f), At(f.root), "the given grid");
                Assert.AreEqual(-1, f.behaviour.facingSign);
                f.registry.MoveObjectTo(f.root, 400f, 300f, 0f, 1);
                Assert.AreEqual(V(400f, 300f), At(f.root));
                Assert.AreEqual(1, f.behaviour.facingSign, "the sign for a point right of it");
                f.registry.MoveObjectTo(f.root, 50f, 300f, 0f, 1);
                Assert.AreEqual(-1, f.behaviour.facingSign, "left for a point left of it");
                CollectionAssert.AreEqual(new[] { "LaunchToward 900 321", "LaunchToward 900 321", "MoveTo 400 300 1", "MoveTo 50 300 1" },
                    f.registry.moves);

                Assert.IsFalse(f.registry.BarsHoming(f.fighter));
                f.placement.barsHoming = true;
                Assert.IsTrue(f.registry.BarsHoming(f.fighter));
            }
        }

        [Test]
        public void TheGaugeAnswersForTheRecordTheProtectionTheBulletHitAndTheHeal()
        {
            using (var f = new HookField())
            {
                ActorGaugeComponent gauge = f.fighter.gauge;
                Assert.AreSame(gauge.record, f.registry.GetActorRecord(f.fighter));
                Assert.IsFalse(f.registry.IsUntouchable(f.fighter));

                f.registry.DeliverBulletHit(f.fighter, 5, 1, 300f, 1f, 1f, 1, 0, 25f, 0, false, null, true);
                CollectionAssert.AreEqual(new[] { "Damage 300 True" }, f.registry.combat, "the special flag marks the number");
                Assert.AreEqual(700, gauge.GetCurrent());
                Assert.AreEqual(new object[] { 5L, 1, 25f }, new object[] { gauge.lastAttackerId, gauge.hitDirection, gauge.knockDistance });

                f.registry.DeliverBulletHit(f.fighter, 5, 1, 10f, 1f, 120f, 1, 0, 0f, 0, false, null, false);
                Assert.AreEqual(580, gauge.GetCurrent(), "the attack power is the least damage");

                f.registry.HealActorPercent(f.fighter, 1500 / 100f, 0);
                Assert.AreEqual(730, gauge.GetCurrent(), "15 percent of 1000");

                gauge.blinking = true;
                Assert.IsTrue(f.registry.IsUntouchable(f.fighter));
                f.registry.DeliverBulletHit(f.fighter, 5, 1, 300f, 1f, 1f, 1, 0, 0f, 0, false, null, false);
                Assert.AreEqual(730, gauge.GetCurrent(), "protected after a revival");
            }
        }

        [Test]
        public void AHitPausesTheCastersMovingAnimationOnceAtATime()
        {
            using (var f = new HookField())
            {
                var pause = f.root.AddComponentOfType<HitPauseComponent>();
                pause.pauseSeconds = 0.5f;
                SpriteAnimPlayer player = ActorStage.Player(f.behaviour, ScaledAmountComponent.IdleClip, ScaledAmountComponent.WalkClip);
                f.registry.NotifyHitPause(pause);
                Assert.IsFalse(player.IsFrozen(), "a standing actor is not paused");

                f.launcher.StartMove(1, V(900f, 300f), V(1f, 0f), null);
                f.registry.NotifyHitPause(f.launcher);
                Assert.IsFalse(player.IsFrozen(), "another component is not a hit pause");
                pause.pauseEnabled = false;
                f.registry.NotifyHitPause(pause);
                Assert.IsFalse(player.IsFrozen(), "switched off");
                pause.pauseEnabled = true;
                f.registry.NotifyHitPause(pause);
                Assert.AreEqual(0.5f, player.freezeTime);
                player.freezeTime = 0.1f;
                f.registry.NotifyHitPause(pause);
                Assert.AreEqual(0.1f, player.freezeTime, "a running pause is not restarted");
            }
        }

        [Test]
        public void AnObjectOrActorWithoutTheComponentsIsLeftAlone()
        {
            using (var f = new HookField())
            {
                ActorObjectPojo_kx bare = f.registry.AddActor(f.field.stage, 2, 7, 100f, 300f);
                GameObject empty = bare.rootObject;
                foreach (GameObject holder in new[] { empty, null })
                {
                    Assert.IsFalse(f.registry.HasObjectMover(holder));
                    f.registry.SetObjectMoverEnabled(holder, false);
                    f.registry.SetObjectLauncherEnabled(holder, false);
                    f.registry.PreloadObjectMove(holder, 1);
                    f.registry.LaunchObjectMove(holder, 1, V(900f, 300f), V(1f, 0f), 0);
                    f.registry.PlaceObjectAtCell(holder, 1, 1);
                    f.registry.MoveObjectToCell(holder, 1, 0f, 0f, 10f, 10f, 1, 1);
                    f.registry.MoveObjectTo(holder, 0f, 0f, 0f, 1);
                    f.registry.LaunchObjectToward(holder, V(900f, 300f), 100f, 1);
                }
                Assert.AreEqual(V(100f, 300f), At(empty));
                Assert.AreEqual(1, bare.behaviour.actionState);

                Assert.IsNull(f.registry.GetActorRecord(bare));
                Assert.IsFalse(f.registry.IsUntouchable(bare));
                Assert.IsFalse(f.registry.BarsHoming(bare), "an actor without a move component is homed on");
                f.registry.DeliverBulletHit(bare, 5, 1, 300f, 1f, 1f, 1, 0, 0f, 0, false, null, false);
                f.registry.HealActorPercent(bare, 50f, 0);
                f.registry.StopActorMove(bare);
                f.registry.SetUpActorFacing(bare);
                f.registry.ResetPooledActor(bare);
                f.registry.ApplyActorBonusRow(bare, 2);
                f.registry.NotifyHitPause(null);
                Assert.IsEmpty(f.registry.combat);
                Assert.IsFalse(bare.behaviour.returnToIdle);
            }
        }

        [Test]
        public void ATableActorPlaysCopiesOfItsClipsInTheTexturesOfItsSecondSet()
        {
            using (var town = new TownStage())
            using (new RootAssets())
            {
                var idle = (SpriteAnimationClip)Resources.LoadByPath("figure/idle");
                var attack = (SpriteAnimationClip)Resources.LoadByPath("figure/attack");
                // The sample's table actor 180 wears the stand set, exchanged for the grey set.
                ActorObjectPojo_kx actor = town.roster.BuildTableActor(180, idle, attack, 400f, 300f, 1f);
                try
                {
                    SpriteAnimationClip played = actor.spriteAnimation.GetState(idle.name).Clip;
                    Assert.AreNotSame(idle, played);
                    Assert.AreEqual("stand grey", played.components[0].keyFrames[0].sprite.name);
                    Assert.AreEqual("stand", idle.components[0].keyFrames[0].sprite.name, "the loaded clip is left alone");
                    Assert.IsTrue(actor.spriteAnimation.IsPlaying(idle.name));
                    Assert.IsNotNull(actor.spriteAnimation.GetState(attack.name));
                }
                finally
                {
                    Object.DestroyImmediateDefault(actor.rootObject);
                }
            }
        }
    }
}
