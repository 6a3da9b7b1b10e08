using System.Reflection;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    [TestFixture]
    public class ActorRegistryLifeTests
    {
        static ActorRegistry Made() { return new GameObject("battle registry").AddComponentOfType<ActorRegistry>(); }

        static void Destroyed(ActorRegistry registry) { TarnuEngine.Object.DestroyImmediateDefault(registry.GameObjectGetter()); }

        // (field, starting value)
        static readonly object[][] Defaults =
        {
            new object[] { "areaCount", 3 }, new object[] { "stageWidth", 3750f }, new object[] { "waveDelayA", 1000f },
            new object[] { "monsterLevelFactor", 1f }, new object[] { "bulletManagerCount", 10 }, new object[] { "localPlayerRecordId", 1 },
            new object[] { "areaLayoutMode", 1 }, new object[] { "promptState", -1 }, new object[] { "memberCount", 1 },
            new object[] { "teamResultCountdown", 1 }, new object[] { "dialogueClear", true }, new object[] { "spawnPassRunning", true },
            new object[] { "battleRunning", false }, new object[] { "killCount", 0 }, new object[] { "nextActorId", 0L },
            new object[] { "lastPlacement", new Vector3(0, 0, 0) },
            new object[] { "areaTimersOn", false }, new object[] { "lastSpawnPassTimeMs", 0L }, new object[] { "reviveCount", 0 },
            new object[] { "autoBattle", false }, new object[] { "mapName", null }, new object[] { "playerActors", null },
        };

        // A value the registry keeps itself or in the state or scene it owns.
        static object FieldValue(ActorRegistry registry, string name)
        {
            foreach (object owner in new object[] { registry, registry.state, registry.scene })
            {
                FieldInfo field = owner.GetType().GetField(name, BindingFlags.Public | BindingFlags.Instance);
                if (field != null)
                    return field.GetValue(owner);
            }
            return "no field " + name;
        }

        [Test]
        public void ANewRegistryStartsFromItsDefaults()
        {
            ActorRegistry registry = Made();
            try
            {
                foreach (object[] entry in Defaults)
                    Assert.AreEqual(entry[1], FieldValue(registry, (string)entry[0]), (string)entry[0]);
                Assert.AreEqual("", registry.configs.cachedText0);
                Assert.AreEqual("", registry.configs.cachedText1);
                Assert.IsNull(registry.configs.bulletConfigs, "collections start empty");
            }
            finally
            {
                Destroyed(registry);
            }
        }

        [Test]
        public void TheRegistryIsCurrentFromAwakeToOnDestroy()
        {
            Assert.IsNull(ActorRegistry.current);
            ActorRegistry registry = Made();
            Assert.AreSame(registry, ActorRegistry.current, "published in Awake");
            Time.timeScale = 0.25f;
            Destroyed(registry);
            Assert.IsNull(ActorRegistry.current);
            Assert.AreEqual(1f, Time.timeScale, "the time scale goes back to normal");
        }

        [Test]
        public void AReplacedRegistryLeavesTheNewOneCurrent()
        {
            ActorRegistry old = Made();
            ActorRegistry replacement = Made();
            try
            {
                Destroyed(old);
                Assert.AreSame(replacement, ActorRegistry.current);
            }
            finally
            {
                Destroyed(replacement);
            }
            Assert.IsNull(ActorRegistry.current);
        }
    }
}
