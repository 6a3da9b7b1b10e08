// The event held back until the battle's player manager runs, inside the engine (the manager is
// an engine object).
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameState;
using GameStateTests;
using NUnit.Framework;
using TarnuEngine;

namespace GameStateEngineTests
{
    [TestFixture]
    public class HeldEventTests
    {
        static GameEventHub Hub { get { return HubScope.Hub; } }

        [Test]
        public void AHeldValueIsDeliveredOnceAndAReplacedOneIsLogged()
        {
            using (var scope = new HubScope())
            {
                var delivered = new List<long>();
                Hub.Signal063 += delivered.Add;
                GameEventHub.PostSignal063(3);
                GameEventHub.PostSignal063(7);
                CollectionAssert.IsEmpty(delivered, "no player manager runs");
                Assert.AreEqual(1, scope.logged.Count, "the replaced value 3 is logged");
                StringAssert.Contains("3", scope.logged[0]);
                Hub.FlushPending();
                Hub.FlushPending();
                CollectionAssert.AreEqual(new[] { 7L }, delivered);
            }
        }

        [Test]
        public void AStartedPlayerManagerGetsTheValueAtOnce()
        {
            using (new HubScope())
            {
                var delivered = new List<long>();
                Hub.Signal063 += delivered.Add;
                var roster = new GameObject("roster").AddComponentOfType<PlayerRoster>();
                PlayerRoster.current = roster;
                GameEventHub.PostSignal063(4);
                roster.SetReady(true);
                GameEventHub.PostSignal063(5);
                CollectionAssert.AreEqual(new[] { 5L }, delivered);
                Assert.AreEqual(4L, Hub.eventLongValue, "held while the manager had not started");
                Object.DestroyImmediateDefault(roster);
                GameEventHub.PostSignal063(6);
                Assert.AreEqual(6L, Hub.eventLongValue, "a destroyed manager counts as none");
                PlayerRoster.current = null;
                Hub.eventLongValue = 0;
            }
        }
    }
}
