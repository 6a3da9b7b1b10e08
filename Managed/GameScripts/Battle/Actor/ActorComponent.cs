// The base of the battle actor components that read the battle's ActorRegistry: the link to it,
// found by the name of the scene object that carries it and kept once found.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ActorComponent : ActorComponentBase
    {
        public const string RegistryObjectName = "BattleRegistry";

        public ActorRegistry actorRegistry;

        // Caches the actor's companions; looks the registry up only while the link is missing (a
        // destroyed registry counts as missing).
        public void Init()
        {
            CacheComponents();
            if (actorRegistry != null)
                return;
            if (GameObject.Find(RegistryObjectName) == null)
                return;
            actorRegistry = GameObject.Find(RegistryObjectName).GetComponent<ActorRegistry>();
        }

        public void SetActorRegistry(ActorRegistry registry) { actorRegistry = registry; }

        // The registry, looked up (with the companions) only while the link is missing.
        public ActorRegistry EnsureRegistry()
        {
            if (actorRegistry == null)
                Init();
            return actorRegistry;
        }
    }
}
