// Puts battle units on their side a little after they are announced: each unit's record is joined
// with the player configuration record of its configuration id, then kept in the unit table of its
// side (the first table for the first side, the second for the other).
using System.Collections;
using System.Collections.Generic;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleUnitSpawner : MonoBehaviour
    {
        // Seconds per step of a unit's delay count.
        public const float UnitLoadStep = 0.1f;

        public Dictionary<long, ActorObjectPojo_kx> firstUnits = new Dictionary<long, ActorObjectPojo_kx>();
        public Dictionary<long, ActorObjectPojo_kx> secondUnits = new Dictionary<long, ActorObjectPojo_kx>();
        public readonly ConfigRecordCaches records = new ConfigRecordCaches();

        public void LoadUnit(ActorObjectPojo_kx unit, int delay, bool firstSide) { StartCoroutine(DelayedUnitLoad(unit, delay, firstSide)); }

        public IEnumerator DelayedUnitLoad(ActorObjectPojo_kx unit, int delay, bool firstSide)
        {
            yield return new WaitForSeconds(delay * UnitLoadStep);
            if (unit == null)
                yield break;
            int id = ConfigIdOf(unit.kindId);
            PlayerPojo_kx player = id > 0 ? MakePlayerRecord(id) : null;
            if (player != null)
                unit.InitComponents(player);
            if (firstSide)
                CreateUnit(firstUnits, unit);
            else
                CreateUnit(secondUnits, unit);
        }

        // The 32-bit configuration id of a unit's key; 0 for a key outside 1..2^31-1.
        public static int ConfigIdOf(long key) { return key > 0 && key <= int.MaxValue ? (int)key : 0; }

        public PlayerPojo_kx MakePlayerRecord(int id) { return records.CreatePlayerRecord(id); }

        public void CreateUnit(Dictionary<long, ActorObjectPojo_kx> units, ActorObjectPojo_kx unit) { units[unit.id] = unit; }
    }
}
