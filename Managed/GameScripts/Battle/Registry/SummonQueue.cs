// The monster summons the actors queue, placed one a frame by the registry: a request counts the
// monsters of one kind still to come from one summoner. The registry owns one (ActorRegistry.summons).
using System.Collections.Generic;
using TarnuEngine;
using Random = TarnuEngine.Random;

namespace GameScripts.Battle
{
    public class SummonQueue
    {
        public List<SummonRequest> summonRequests;
        // The queue holds work: set by a request, cleared once no request is pending.
        public bool hasSummonRequests;

        // A spent request of the same summoner and kind is reused; requests are never removed.
        public void AddSummonRequest(int summonerId, int monsterTypeId, int count, float radius, Vector3 center, Vector3 facing)
        {
            if (monsterTypeId <= 0 || count <= 0)
                return;
            if (summonRequests == null)
                summonRequests = new List<SummonRequest>();
            hasSummonRequests = true;
            SummonRequest request = summonRequests.Find(r => r.summonerId == summonerId && r.monsterTypeId == monsterTypeId && r.remaining <= 0);
            if (request == null)
            {
                request = new SummonRequest { summonerId = summonerId, monsterTypeId = monsterTypeId };
                summonRequests.Add(request);
            }
            request.remaining = count;
            request.scatterRadius = radius;
            request.center = center;
            request.facing = facing;
        }

        public SummonRequest FirstPendingSummon()
        {
            return summonRequests != null ? summonRequests.Find(r => r.remaining > 0) : null;
        }

        // A point within the radius of the centre, on the ground (z 0).
        public static Vector3 RandomPointAround(float radius, Vector3 center)
        {
            Vector2 unit = Random.PointInUnitCircleGetter();
            return new Vector3(center.x + unit.x * radius, center.y + unit.y * radius, 0f);
        }
    }
}
