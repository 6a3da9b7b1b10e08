// Finding the battle's actors by their 64-bit id (the local side's players first, then the
// opponents; missing tables find nothing) and the components on the objects the registry holds.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // The component of the class on the object; null without the object or the component.
        public static T PartOf<T>(GameObject holder) where T : Component
        {
            return holder != null ? holder.GetComponent<T>() : null;
        }

        // The component of the class on the actor's root object.
        public static T PartOf<T>(ActorObjectPojo_kx actor) where T : Component
        {
            return actor != null ? PartOf<T>(actor.rootObject) : null;
        }

        // Ids of 0 or below find nothing.
        public ActorObjectPojo_kx GetActor(long id)
        {
            if (id <= 0)
                return null;
            return GetPlayerActor(id) ?? GetMonsterActor(id);
        }

        public ActorObjectPojo_kx GetPlayerActor(long id) { return Find(scene.playerActors, id); }

        public ActorObjectPojo_kx GetMonsterActor(long id) { return Find(scene.monsterActors, id); }

        // The players that are still in the battle.
        public int CountActivePlayers()
        {
            if (scene.playerActors == null)
                return 0;
            int count = 0;
            foreach (ActorObjectPojo_kx actor in scene.playerActors.Values)
                if (actor != null && actor.IsAlive())
                    count++;
            return count;
        }

        static ActorObjectPojo_kx Find(System.Collections.Generic.Dictionary<long, ActorObjectPojo_kx> table, long id)
        {
            ActorObjectPojo_kx actor;
            return table != null && table.TryGetValue(id, out actor) ? actor : null;
        }
    }
}
