// A box collider: centre (in the game object's space) and size.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A box-shaped collider: a box of a centre and size in the game object's local space.</summary>
    public class BoxCollider : Collider
    {
        /// <summary>Does nothing: collider components are created by the engine, not with new.</summary>
        public BoxCollider() {}

        /// <summary>The box's centre in the game object's local space.</summary>
        public Vector3 CenterGetter() { Vector3 value; INTERNAL_get_center(out value); return value; }
        /// <summary>Moves the box's centre, in the game object's local space.</summary>
        public void CenterSetter(Vector3 value) { INTERNAL_set_center(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_center(out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_center(ref Vector3 value);

        /// <summary>The box's size along each local axis.</summary>
        public Vector3 SizeGetter() { Vector3 value; INTERNAL_get_size(out value); return value; }
        /// <summary>Sets the box's size along each local axis.</summary>
        public void SizeSetter(Vector3 value) { INTERNAL_set_size(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_size(out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_size(ref Vector3 value);

        /// <summary>Half the box's size along each local axis.</summary>
        public Vector3 ExtentsGetter() { return SizeGetter() * 0.5f; }
    }
}
