using System.Collections;
using System.Collections.Generic;
using System.Reflection;
using GameScripts.Battle;
using GameScripts.Tables;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // A registry that records its automatic actions.
    public class AutoActionRegistry : ActorRegistry
    {
        public readonly List<string> actions = new List<string>();

        public override void AutoAction3() { actions.Add("3"); }
        public override void AutoAction5() { actions.Add("5"); }
        public override void AutoActionDefault() { actions.Add("default"); }
    }

    // The battle's small routines stepped through MoveNext and on the engine's frames: the registry's
    // automatic actions, the roster's delayed load of a listed player and the unit spawner's delayed load.
    [TestFixture]
    public class BattleRoutineTests
    {
        static float Seconds(object wait)
        {
            Assert.IsInstanceOf<WaitForSeconds>(wait);
            return (float)typeof(WaitForSeconds).GetField("m_Seconds", BindingFlags.NonPublic | BindingFlags.Instance).GetValue(wait);
        }

        [TestCase(0, false, "default")]
        [TestCase(1, false, "")]
        [TestCase(1, true, "default")]
        [TestCase(2, true, "")]
        [TestCase(3, false, "3")]
        [TestCase(4, false, "default")]
        [TestCase(5, false, "5")]
        [TestCase(6, true, "")]
        public void EveryWaitOfTheAutoActionLoopActsForItsState(int state, bool targetReady, string action)
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                var registry = scene.Open<AutoActionRegistry>();
                registry.state.autoBattle = true;
                registry.autoActions.state = state;
                registry.autoActions.targetReady = targetReady;
                IEnumerator loop = registry.AutoActionLoop();
                for (int wait = 0; wait < 3; wait++)
                {
                    Assert.IsTrue(loop.MoveNext(), "the loop never ends by itself");
                    Assert.AreEqual(ActorRegistry.AutoActionSeconds, Seconds(loop.Current));
                }
                var expected = action == "" ? new string[0] : new[] { action, action };
                Assert.AreEqual(expected, registry.actions.ToArray());
            }
        }

        [Test]
        public void TheLoopStartedByNameActsOnlyInAutomaticBattleWithoutPauseUntilStopped()
        {
            using (var scene = new BattleScene(0, 31, BattleScene.Player(2)))
            {
                var registry = scene.Open<AutoActionRegistry>();
                scene.Frames(1);
                registry.StartAutoActions();
                scene.Frames(2);
                Assert.IsEmpty(registry.actions, "automatic battle is off");
                registry.state.autoBattle = true;
                registry.autoActions.paused = true;
                scene.Frames(2);
                Assert.IsEmpty(registry.actions, "paused");
                registry.autoActions.paused = false;
                scene.Frames(3);
                int acted = registry.actions.Count;
                Assert.That(acted, Is.InRange(2, 3), "one action per frame of 0.125 s");
                registry.StopAutoActions();
                scene.Frames(3);
                Assert.AreEqual(acted, registry.actions.Count, "stopped by name");
            }
        }

        [Test]
        public void AListedPlayersLoadWithoutDelayStillWaitsOnce()
        {
            using (var stage = new ActorStage(false))
            {
                var roster = stage.Keep(new GameObject("roster")).AddComponentOfType<PlayerRoster>();
                IEnumerator load = roster.LoadListedPlayer(null, 0);
                Assert.IsTrue(load.MoveNext());
                Assert.AreEqual(0f, Seconds(load.Current));
                Assert.IsFalse(load.MoveNext(), "no record: nothing to load");
                load = roster.LoadListedPlayer(null, 3);
                Assert.IsTrue(load.MoveNext());
                Assert.AreEqual(0.3f, Seconds(load.Current), 1e-6f);
            }
        }

        [Test]
        public void ADelayedUnitIsJoinedWithItsConfigurationAndKeptOnItsSide()
        {
            ExlTable playersBefore = BattleTableSet.Instance.playerTable;
            using (var stage = new ActorStage(false))
            try
            {
                BattleTableSet.Instance.playerTable = TableFixtures.Indexed(new[] { "id", "name", "moveid" }, new object[] { 7, "unit", 3 });
                var spawner = stage.Keep(new GameObject("spawner")).AddComponentOfType<BattleUnitSpawner>();
                var configured = new ActorObjectPojo_kx { id = 50, kindId = 7, rootObject = stage.Keep(new GameObject("unit")) };
                var unknown = new ActorObjectPojo_kx { id = 51, kindId = 8 };
                IEnumerator load = spawner.DelayedUnitLoad(configured, 2, true);
                Assert.IsTrue(load.MoveNext());
                Assert.AreEqual(0.2f, Seconds(load.Current), 1e-6f);
                Assert.IsFalse(load.MoveNext());
                Assert.AreEqual(3, configured.ownerRecord.moveId);
                load = spawner.DelayedUnitLoad(unknown, 0, false);
                Assert.IsTrue(load.MoveNext());
                Assert.IsFalse(load.MoveNext());
                Assert.IsNull(unknown.ownerRecord, "no configuration row");
                Assert.AreEqual(new long[] { 50 }, new List<long>(spawner.firstUnits.Keys).ToArray());
                Assert.AreEqual(new long[] { 51 }, new List<long>(spawner.secondUnits.Keys).ToArray());
            }
            finally
            {
                BattleTableSet.Instance.playerTable = playersBefore;
            }
        }
    }
}
