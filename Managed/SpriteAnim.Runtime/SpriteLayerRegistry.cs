// The 32 layer buckets of world-space sprite renderers that the batching builders walk, in the
// registry's layer order. Add and remove take constant time: removal moves the last member into
// the freed place.
using System.Collections.Generic;

namespace SpriteAnim
{
    public sealed class SpriteLayerBucket
    {
        readonly List<SpriteLayerMember> members = new List<SpriteLayerMember>();
        public readonly int layer;

        public SpriteLayerBucket(int layer) { this.layer = layer; }

        public int MemberCount { get { return members.Count; } }
        public SpriteLayerMember Member(int index) { return members[index]; }

        public void Add(SpriteLayerMember member)
        {
            members.Add(member);
            member.bucketIndex = members.Count - 1;
        }

        // A member whose stored index is stale (past the end, or another member's place) is left alone.
        public void Remove(SpriteLayerMember member)
        {
            int at = member.bucketIndex, last = members.Count - 1;
            if (at < 0 || at > last || members[at] != member)
                return;
            SpriteLayerMember moved = members[last];
            members[at] = moved;
            moved.bucketIndex = at;
            members.RemoveAt(last);
        }
    }

    public sealed class SpriteLayerRegistry
    {
        public const int LayerCount = 32;

        static SpriteLayerRegistry instance;

        readonly SpriteLayerBucket[] buckets = new SpriteLayerBucket[LayerCount];
        readonly int[] layerOrder = new int[LayerCount];

        SpriteLayerRegistry() { Clear(); }

        public static SpriteLayerRegistry Instance
        {
            get
            {
                if (instance == null)
                    instance = new SpriteLayerRegistry();
                return instance;
            }
        }

        // The order in which builders visit the layers; writable by the game.
        public int[] LayerOrder { get { return layerOrder; } }

        public SpriteLayerBucket Bucket(int layer) { return buckets[layer]; }

        public void Add(int layer, SpriteLayerMember member) { buckets[layer].Add(member); }
        public void Remove(int layer, SpriteLayerMember member) { buckets[layer].Remove(member); }

        // Every bucket emptied and the order set back to 0-31; members keep their flags.
        public static void Reset() { Instance.Clear(); }

        void Clear()
        {
            for (int i = 0; i < LayerCount; ++i)
            {
                buckets[i] = new SpriteLayerBucket(i);
                layerOrder[i] = i;
            }
        }
    }
}
