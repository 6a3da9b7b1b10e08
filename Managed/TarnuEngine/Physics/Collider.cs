// The base of the collider components: the enabled and trigger flags, the rigidbody carrying the
// collider and its world bounds.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class Collider : Component
    {
        public Collider() {}

        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        // The rigidbody whose body carries the collider's shape, or null.
        public extern Rigidbody attachedRigidbody { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        public extern bool isTrigger { [MethodImpl(MethodImplOptions.InternalCall)] set; }

        public Bounds BoundsGetter()
        {
            Bounds value = new Bounds();
            INTERNAL_get_bounds(out value);
            return value;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_bounds(out Bounds value);
    }
}
