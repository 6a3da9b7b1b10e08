using System.Collections.Generic;
using GameScripts.Battle;
using NUnit.Framework;

namespace BattleTests
{
    [TestFixture]
    public class ActorRegistryLookupTests
    {
        static ActorObjectPojo_kx Actor(bool alive) { return new ActorObjectPojo_kx { alive = alive }; }

        [Test]
        public void ActorsAreFoundPlayersFirstAndMissingTablesFindNothing()
        {
            using (var scene = new BattleScene(0, 1, BattleScene.Player(2)))
            {
                ActorRegistry registry = scene.Open();
                scene.Frames(1);
                registry.scene.playerActors = null;
                registry.scene.monsterActors = null;
                Assert.IsNull(registry.GetActor(5), "no tables");
                Assert.AreEqual(0, registry.CountActivePlayers());

                ActorObjectPojo_kx player = Actor(true), monster = Actor(true), other = Actor(true);
                registry.scene.playerActors = new Dictionary<long, ActorObjectPojo_kx> { { 5, player }, { 6, Actor(false) }, { 7, null }, { -3, other } };
                registry.scene.monsterActors = new Dictionary<long, ActorObjectPojo_kx> { { 5, monster }, { 8, monster }, { 0, other } };
                Assert.AreSame(player, registry.GetActor(5), "the player side first");
                Assert.AreSame(monster, registry.GetActor(8));
                Assert.IsNull(registry.GetActor(9));
                Assert.IsNull(registry.GetActor(0), "ids of 0 or below find nothing");
                Assert.IsNull(registry.GetActor(-3));
                Assert.AreSame(other, registry.GetPlayerActor(-3), "the one-table look-ups take any id");
                Assert.AreSame(other, registry.GetMonsterActor(0));
                Assert.AreSame(monster, registry.GetMonsterActor(5));
                Assert.AreEqual(2, registry.CountActivePlayers(), "dead and empty entries do not count");
            }
        }
    }
}
