// The skinning component: its mesh, bones, root bone, quality and stored local bounds.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The renderer that skins a mesh by its bones each frame.</summary>
    public class SkinnedMeshRenderer : Renderer
    {
        /// <summary>The transforms of the bones, in the order the mesh's bone weights index them.</summary>
        public extern Transform[] bones { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The transform the skinned bounds are relative to.</summary>
        public extern Transform rootBone { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The number of bones that may move a vertex: 1, 2 or 4, or 0 to follow the quality settings.</summary>
        public extern int quality { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The mesh that is skinned.</summary>
        public extern Mesh sharedMesh { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>Whether the mesh is skinned even while no camera sees it.</summary>
        public extern bool updateWhenOffscreen { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        /// <summary>Always true: normals are always skinned (kept for older scripts).</summary>
        public bool LegacyFlagGetter() { return true; }
        /// <summary>Does nothing: normals are always skinned (kept for older scripts).</summary>
        public void LegacyFlagSetter(bool value) {}

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_get_localBounds(out Bounds value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_set_localBounds(ref Bounds value);
        /// <summary>The bounding box of the skinned mesh, relative to the root bone.</summary>
        public Bounds LocalBoundsGetter()
        {
            Bounds value;
            INTERNAL_get_localBounds(out value);
            return value;
        }
        /// <summary>Sets the bounding box of the skinned mesh, relative to the root bone.</summary>
        public void LocalBoundsSetter(Bounds value) { INTERNAL_set_localBounds(ref value); }

        /// <summary>Writes the mesh as skinned in its current pose into the given mesh.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void BakeMesh(Mesh mesh);
    }
}
