// The duel effects of the union war field: one copy of this effect per fighting player, played over
// the player's actor until the player is free again.
using System.Collections.Generic;
using GameScripts.Battle;
using TarnuEngine;

namespace GameScripts.Screens.TeamBattles
{
    public partial class TeamBattlingEffectMgr
    {
        public readonly Dictionary<long, GameObject> playerEffects = new Dictionary<long, GameObject>();

        // A player already shown keeps the effect it has.
        public void Show(long playerId, ActorObjectPojo_kx actor)
        {
            if (actor == null || actor.rootObject == null || playerEffects.ContainsKey(playerId))
                return;
            Transform target = actor.rootObject.transform;
            var copy = Object.CloneAt(GameObjectGetter(), target.PositionGetter(), target.RotationGetter()) as GameObject;
            if (copy == null)
                return;
            copy.transform.parent = target;
            playerEffects[playerId] = copy;
            copy.GetComponent<TeamBattlingEffectMgr>().Play(target);
        }

        public void Remove(long playerId)
        {
            GameObject copy;
            if (!playerEffects.TryGetValue(playerId, out copy))
                return;
            playerEffects.Remove(playerId);
            if (copy != null)
                Object.DestroyNoDelay(copy);
        }
    }
}
