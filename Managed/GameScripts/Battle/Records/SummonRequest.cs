// One pending summon: monsters of a kind still to be made around the summoner's position, facing
// the summoner's ground point. Spent requests (remaining 0) wait for reuse by the same summoner.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class SummonRequest
    {
        public int monsterTypeId;
        public int remaining;
        public int summonerId;
        public float scatterRadius;
        public Vector3 center;
        public Vector3 facing;
    }
}
