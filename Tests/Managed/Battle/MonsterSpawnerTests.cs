using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // Monsters brought in beside the waves on the sample stage: named and numbered from the
    // registry's next id, kept in their group, and counted by the goals unless they are the scene's.
    [TestFixture]
    public class MonsterSpawnerTests
    {
        const int SampleStage = 10001;
        const int Slime = 11;

        [Test]
        public void AnExtraMonsterCountsTowardsTheGoalsAndASceneActorKeepsItsOwnId()
        {
            using (var scene = new BattleScene(0, SampleStage, BattleScene.Player(2)))
            {
                StageRegistry registry = StageFlowTests.Open(scene);
                var spawner = new MonsterSpawner(registry);
                registry.state.nextActorId = 900;
                int[] before = { registry.state.killTarget, registry.state.totalMonsters, registry.state.spawnedCount };

                spawner.SpawnExtraMonster(Slime, new Vector3(300f, 250f, 0f), 1f, 0f, 2, false);
                ActorObjectPojo_kx extra = registry.GetMonsterActor(900);
                Assert.AreEqual(MonsterSpawner.WaveMonsterPrefix + "900", extra.rootObject.name);
                Assert.AreEqual(2, extra.gauge.groupNumber);
                Assert.AreEqual(300f, extra.rootObject.transform.PositionGetter().x, "put at the point");
                Assert.AreEqual(1, extra.gauge.side, "the monster side");
                Assert.AreEqual(new[] { before[0] + 1, before[1] + 1, before[2] + 1 },
                    new[] { registry.state.killTarget, registry.state.totalMonsters, registry.state.spawnedCount });
                Assert.AreEqual(901L, registry.state.nextActorId);

                Assert.IsTrue(spawner.AddSceneActor(Slime, 3, 4000, 400f, 250f, 0f, 1, 1f));
                Assert.AreEqual(3, registry.GetMonsterActor(4000).gauge.groupNumber);
                Assert.AreEqual(4001L, registry.state.nextActorId, "the next id follows the scene actor's");
                Assert.AreEqual(before[2] + 1, registry.state.spawnedCount, "a scene actor is not counted");
                Assert.IsFalse(spawner.AddSceneActor(Slime, 0, 4001, 400f, 250f, 0f, 1, 1f), "no group");

                registry.state.spawnBlocked = true;
                spawner.SpawnExtraMonster(Slime, null, 1f, 0f, 2, false);
                Assert.IsNull(registry.GetMonsterActor(4001), "nothing comes while spawning is blocked");
            }
        }
    }
}
