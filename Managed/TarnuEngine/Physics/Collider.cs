// The base of the collider components: the enabled and trigger flags, the rigidbody carrying the
// collider and its world bounds.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The base of the collider components: whether the collider takes part in physics, whether it is a trigger, the rigidbody carrying it and its world bounds.</summary>
    public class Collider : Component
    {
        /// <summary>Does nothing: collider components are created by the engine, not with new.</summary>
        public Collider() {}

        /// <summary>Whether the collider takes part in collisions and ray casts.</summary>
        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The rigidbody whose body carries the collider's shape, or null when it has none.</summary>
        public extern Rigidbody attachedRigidbody { [MethodImpl(MethodImplOptions.InternalCall)] get; }

        /// <summary>Makes the collider a trigger (true): it no longer collides but sends the trigger messages.</summary>
        public extern bool isTrigger { [MethodImpl(MethodImplOptions.InternalCall)] set; }

        /// <summary>The collider's bounding box in world space.</summary>
        public Bounds BoundsGetter()
        {
            Bounds value = new Bounds();
            INTERNAL_get_bounds(out value);
            return value;
        }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_bounds(out Bounds value);
    }
}
