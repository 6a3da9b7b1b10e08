// A box collider: centre (in the game object's space) and size.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class BoxCollider : Collider
    {
        public BoxCollider() {}

        public Vector3 CenterGetter() { Vector3 value; INTERNAL_get_center(out value); return value; }
        public void CenterSetter(Vector3 value) { INTERNAL_set_center(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_center(out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_center(ref Vector3 value);

        public Vector3 SizeGetter() { Vector3 value; INTERNAL_get_size(out value); return value; }
        public void SizeSetter(Vector3 value) { INTERNAL_set_size(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_size(out Vector3 value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_size(ref Vector3 value);

        public Vector3 ExtentsGetter() { return SizeGetter() * 0.5f; }
    }
}
