// The monster's choices: entries and buffs by weight, an entry by id and chance, and its target
// among the battle's players (the registry's first table, in its order).
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class MonsterAiController
    {
        // The first entry at which the running weight sum reaches a draw from [1, total).
        public MonsterAIPojo_kx PickWeightedEntry()
        {
            if (aiEntries == null)
                return null;
            return AiEntryList.PickByWeight(aiEntries, e => e.weight, random.Range(1f, entryWeightTotal));
        }

        // Kind 2 from the skill buffs, else from the periodic ones; a draw past the weights picks none.
        public MonsterAiBuffRecord PickWeightedBuff(int kind)
        {
            List<MonsterAiBuffRecord> list = kind == 2 ? skillBuffs : periodicBuffs;
            if (list == null)
                return null;
            return AiEntryList.PickByWeight(list, b => b.weight, random.Range(0f, kind == 2 ? skillBuffWeightTotal : periodicBuffWeightTotal));
        }

        // The first usable entry of the id when its chance comes up, else a pick by weight.
        public MonsterAIPojo_kx SelectEntryById(int id)
        {
            if (aiEntries == null)
                return null;
            foreach (MonsterAIPojo_kx entry in aiEntries)
            {
                if (entry.id != id || (entry.remainingUses <= 0 && entry.remainingUses != -1))
                    continue;
                int roll = random.RangeInt(1, 10000);
                return entry.chance < roll ? PickWeightedEntry() : entry;
            }
            return null;
        }

        Dictionary<long, ActorObjectPojo_kx> Players() { return actorRegistry != null ? actorRegistry.scene.playerActors : null; }

        // A random player; a dead one leaves the monster without a target.
        public void PickRandomTarget()
        {
            Dictionary<long, ActorObjectPojo_kx> players = Players();
            if (!aggressive || players == null || players.Count == 0)
                return;
            target = null;
            int k = random.RangeInt(0, players.Count), i = 0;
            foreach (ActorObjectPojo_kx actor in players.Values)
                if (i++ == k && actor != null && actor.alive)
                {
                    target = actor;
                    lastDecisionMs = targetPickMs = Now();
                }
        }

        // The nearest player (the farthest for false); the earlier one wins a tie.
        public void PickTargetByDistance(bool nearest)
        {
            Dictionary<long, ActorObjectPojo_kx> players = Players();
            if (players == null)
                return;
            Vector3 at = Position();
            float best = 0f;
            bool first = true;
            foreach (ActorObjectPojo_kx actor in players.Values)
            {
                if (actor == null || actor.rootObject == null)
                    continue;
                Vector3 p = actor.rootObject.transform.PositionGetter();
                float distance = HitAreaTester.Distance2D(at.x, at.y, p.x, p.y);
                if (first || (nearest ? distance < best : distance > best))
                {
                    target = actor;
                    best = distance;
                    first = false;
                }
            }
        }

        // The player whose record has the lowest gauge maximum; the earlier one wins a tie.
        public void PickLowestGaugeTarget()
        {
            Dictionary<long, ActorObjectPojo_kx> players = Players();
            if (players == null)
                return;
            int lowest = 0;
            bool first = true;
            foreach (ActorObjectPojo_kx actor in players.Values)
            {
                PlayerPojo_kx owner = actor != null ? actor.ownerRecord : null;
                if (owner == null)
                    continue;
                int maximum = owner.GetGaugeMaximum();
                if (first || maximum < lowest)
                {
                    target = actor;
                    lowest = maximum;
                    first = false;
                }
            }
        }

        public bool HasLiveTarget()
        {
            return target != null && target.alive && target.rootObject != null && target.actionsEnabled;
        }

        Vector3 TargetPosition() { return target.rootObject.transform.PositionGetter(); }
    }
}
