// A renderer's entry in the layer registry: its primitive array and used count read in place by
// the batching builders, and its position in the bucket of the layer it is registered under.
using TarnuEngine;

namespace SpriteAnim
{
    // One integer shared by a renderer and its member: the renderer's used slot count.
    public sealed class SpriteCountHolder
    {
        public int value;
    }

    public sealed class SpriteLayerMember
    {
        public SpritePrimitive[] primitives;
        public ISpriteCullable owner;
        public GameObject gameObject;
        public SpriteCountHolder count;
        public int layer;
        public bool active;
        public bool registered;
        public int bucketIndex;

        public int Count { get { return count != null ? count.value : 0; } }

        public void Register(int newLayer)
        {
            Unregister();
            layer = newLayer;
            SpriteLayerRegistry.Instance.Add(layer, this);
            registered = true;
        }

        public void Unregister()
        {
            if (!registered)
                return;
            SpriteLayerRegistry.Instance.Remove(layer, this);
            registered = false;
        }

        // Whether the member is really in its layer's bucket: a registry reset drops members
        // without clearing their flags.
        public bool InBucket
        {
            get
            {
                if (!registered)
                    return false;
                SpriteLayerBucket bucket = SpriteLayerRegistry.Instance.Bucket(layer);
                return bucketIndex < bucket.MemberCount && bucket.Member(bucketIndex) == this;
            }
        }
    }
}
