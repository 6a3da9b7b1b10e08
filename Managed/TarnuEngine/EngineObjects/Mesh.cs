// A mesh that scripts create and edit: vertex channels, indices, sub-meshes, bounds, bone weights
// and bind poses. Meshes that scripts may not access log an error and give empty arrays.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A mesh that scripts create and edit: vertex channels, indices, sub-meshes, bounds, bone weights and bind poses. A mesh that scripts may not access logs an error and gives empty arrays.</summary>
    public sealed class Mesh : Object
    {
        /// <summary>Creates an empty mesh.</summary>
        public Mesh() { Internal_Create(this); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private static extern void Internal_Create(Mesh self);
        /// <summary>Removes the vertices and indices; keepVertexLayout keeps the set of vertex channels.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Clear(bool keepVertexLayout);
        /// <summary>Removes the vertices and indices, keeping the set of vertex channels.</summary>
        public void Clear() { Clear(true); }

        /// <summary>Whether scripts may read the mesh's data.</summary>
        public extern bool isReadable { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        internal extern bool canAccess { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The vertex positions, in the mesh's local space; getting gives a copy.</summary>
        public extern Vector3[] vertices { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The vertex normals, one per vertex; getting gives a copy.</summary>
        public extern Vector3[] normals { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The vertex tangents (w the sign of the binormal), one per vertex; getting gives a copy.</summary>
        public extern Vector4[] tangents { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The first texture coordinates, one per vertex; getting gives a copy.</summary>
        public extern Vector2[] uv { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The second texture coordinates, one per vertex; getting gives a copy.</summary>
        public extern Vector2[] uv2 { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The second texture coordinates (the same as uv2).</summary>
        public Vector2[] SecondUvAliasGetter() { return uv2; }
        /// <summary>Sets the second texture coordinates (the same as uv2).</summary>
        public void SecondUvAliasSetter(Vector2[] value) { uv2 = value; }

        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_get_bounds(out Bounds value);
        [MethodImpl(MethodImplOptions.InternalCall)]
        private extern void INTERNAL_set_bounds(ref Bounds value);
        /// <summary>The mesh's bounding box in its local space.</summary>
        public Bounds BoundsGetter()
        {
            Bounds value = new Bounds();
            INTERNAL_get_bounds(out value);
            return value;
        }
        /// <summary>Sets the mesh's bounding box in its local space.</summary>
        public void BoundsSetter(Bounds value) { INTERNAL_set_bounds(ref value); }

        /// <summary>The vertex colours, one per vertex; getting gives a copy.</summary>
        public extern Color[] colors { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The vertex colours as 8-bit components, one per vertex; getting gives a copy.</summary>
        public extern Color32[] colors32 { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        /// <summary>Recomputes the bounding box from the vertices.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RecalculateBounds();
        /// <summary>Recomputes the normals from the triangles.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RecalculateNormals();
        /// <summary>Does nothing.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void Optimize();

        /// <summary>The triangles of every sub-mesh in turn, three vertex indices each; setting makes them the one sub-mesh.</summary>
        public extern int[] triangles { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The triangles of the sub-mesh, three vertex indices each.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int[] GetTriangles(int submesh);
        /// <summary>Sets the triangles of the sub-mesh, three vertex indices each.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetTriangles(int[] triangles, int submesh);
        /// <summary>The indices of the sub-mesh, in its topology.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int[] GetIndices(int submesh);
        /// <summary>Sets the indices of the sub-mesh with the topology (a number the engine defines: triangles, lines, points and so on).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetIndices(int[] indices, int topology, int submesh);
        /// <summary>The topology of the sub-mesh's indices.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int GetTopology(int submesh);

        /// <summary>The number of vertices.</summary>
        public extern int vertexCount { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>The number of sub-meshes; a negative count is refused with an error.</summary>
        public extern int subMeshCount { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        /// <summary>Sets the sub-mesh's indices from a triangle strip.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SetTriangleStrip(int[] triangles, int submesh);
        /// <summary>The sub-mesh's indices as a triangle strip.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int[] GetTriangleStrip(int submesh);

        /// <summary>Replaces the mesh by the combination of the given meshes; mergeSubMeshes makes one sub-mesh of all, useMatrices transforms each by its matrix.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void CombineMeshes(CombineInstance[] combine, bool mergeSubMeshes, bool useMatrices);
        /// <summary>Replaces the mesh by the combination of the given meshes, each transformed by its matrix; mergeSubMeshes makes one sub-mesh of all.</summary>
        public void CombineMeshes(CombineInstance[] combine, bool mergeSubMeshes) { CombineMeshes(combine, mergeSubMeshes, true); }
        /// <summary>Replaces the mesh by the combination of the given meshes in one sub-mesh, each transformed by its matrix.</summary>
        public void CombineMeshes(CombineInstance[] combine) { CombineMeshes(combine, true, true); }

        /// <summary>The skinning weights, one per vertex; getting gives a copy.</summary>
        public extern BoneWeight[] boneWeights { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>The bind poses: for each bone, the inverse of its matrix at binding time; getting gives a copy.</summary>
        public extern Matrix4x4[] bindposes { [MethodImpl(MethodImplOptions.InternalCall)] get; [MethodImpl(MethodImplOptions.InternalCall)] set; }

        /// <summary>Marks the mesh as one that changes often, for the vertex buffer it is drawn from.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void MarkDynamic();
    }
}
