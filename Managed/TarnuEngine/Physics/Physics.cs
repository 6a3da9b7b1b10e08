// Ray casts against the physics scene. Every overload takes the distance and the layer mask.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Ray casts against the colliders of the physics scene.</summary>
    public static class Physics
    {
        // False for a direction of length 1e-5 or less; the direction need not be normalised.
        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern bool INTERNAL_CALL_Internal_Raycast(ref Vector3 origin, ref Vector3 direction, out RaycastHit hit, float distance, int layerMask);

        /// <summary>Casts a ray and fills the hit of the nearest collider of the layer mask within distance; false when none (or the direction has no length).</summary>
        public static bool RaycastInternal(Vector3 origin, Vector3 direction, out RaycastHit hit, float distance, int layerMask)
        {
            return INTERNAL_CALL_Internal_Raycast(ref origin, ref direction, out hit, distance, layerMask);
        }

        /// <summary>Casts a ray from origin along direction (any length) and fills the hit of the nearest collider of the layer mask within distance; false when none.</summary>
        public static bool RaycastFrom(Vector3 origin, Vector3 direction, out RaycastHit hit, float distance, int layerMask)
        {
            return RaycastInternal(origin, direction, out hit, distance, layerMask);
        }

        /// <summary>Casts the ray and fills the hit of the nearest collider of the layer mask within distance; false when none.</summary>
        public static bool RaycastRay(Ray ray, out RaycastHit hit, float distance, int layerMask)
        {
            return RaycastFrom(ray.OriginGetter(), ray.DirectionGetter(), out hit, distance, layerMask);
        }
    }
}
