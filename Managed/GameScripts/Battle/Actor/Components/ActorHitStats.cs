// What an actor's gauge counts of the hits it takes: the hits, its life ratio after the last one
// and the times it was flung; reset when it dies and revives.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ActorHitStats : MonoBehaviour
    {
        public int hitCount;
        public float lifeRatio = 1f;
        public int flingCount;
    }
}
