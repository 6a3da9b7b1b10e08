// Turns sprite primitives into one engine mesh: gathers the visible ones (CollectPrimitives),
// sorts them by key, copies their quads into the class-wide buffers, cuts a sub-mesh per run of
// equal material mode and texture id with one material each, and hands mesh and materials to
// the game object's mesh filter and renderer. Two meshes alternate so the one being filled is
// never the one the engine holds for the current frame.
using System;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnim
{
    public class SpriteMeshBuilder : MonoBehaviour
    {
        public const int DefaultCapacity = 2048;
        public const int MaxSubMeshes = 512;
        public const int IndexClassStep = 1536;
        public const string CapacityMessageStart = "Sprite mesh builder: more visible sprites than its capacity of ";
        public const string CapacityMessageEnd = ", the rest are not drawn this frame";
        public const string MissingComponentsMessage = "A sprite mesh builder needs a MeshFilter and a MeshRenderer on its game object: it draws nothing";
        public const string SubMeshMessage = "Sprite mesh builder: more than 512 runs of material and texture, the rest are not drawn this frame";

        // Far bounds of both meshes, kept so the engine never culls the batch.
        static readonly Bounds farBounds = new Bounds(new Vector3(0.0f, 0.0f, 0.0f), new Vector3(2000000.0f, 2000000.0f, 200000.0f));
        static readonly int[] farTriangles = { 0, 1, 2, 2, 1, 3 };

        [NonSerialized] public MeshFilter meshFilter;
        [NonSerialized] public Renderer meshRenderer;
        [NonSerialized] public Mesh meshA, meshB;
        [NonSerialized] public Mesh currentMesh;
        [NonSerialized] public Vector3[] vertices = new Vector3[128];
        [NonSerialized] public Vector2[] uvs = new Vector2[128];
        [NonSerialized] public Color[] colors = new Color[128];
        [NonSerialized] public Material[] materials = new Material[8];
        public int layerMask;
        [NonSerialized] public int primitiveCount, triangleCount;
        [NonSerialized] public bool useANext = true;
        [NonSerialized] public int subMeshCount;
        [NonSerialized] public bool initialized;
        public int capacity = DefaultCapacity;

        static Vector3[] sharedVertices;
        static Vector2[] sharedUVs;
        static Color[] sharedColors;
        static int[] quadIndices;
        static SpriteSubMesh[] subMeshes;
        protected static SpritePrimitive[] primitiveList;
        // The keys of the gathered primitives, beside them, for the sort.
        static long[] sortKeys;
        static readonly Material[] emptyMaterials = new Material[0];

        int totalTriangles;

        public static SpriteSubMesh SubMesh(int index) { return subMeshes[index]; }
        public static int PrimitiveListLength { get { return primitiveList != null ? primitiveList.Length : 0; } }

        protected virtual void OnReleased() {}
        protected virtual void OnBuilt() {}

        void OnEnable()
        {
            if (!initialized)
                Initialize(capacity);
            if (meshRenderer != null)
                meshRenderer.enabled = true;
        }

        void OnDisable()
        {
            if (meshRenderer != null)
                meshRenderer.enabled = false;
        }

        void OnDestroy()
        {
            if (meshRenderer != null)
                meshRenderer.sharedMaterials = new Material[0];
            if (meshFilter != null)
                meshFilter.sharedMesh = null;
            currentMesh = null;
            Release(meshA);
            Release(meshB);
            meshA = meshB = null;
            OnReleased();
        }

        static void Release(Mesh mesh)
        {
            if (mesh == null)
                return;
            if (Application.isPlaying)
                Destroy(mesh, 0.0f);
            else
                DestroyImmediateDefault(mesh);
        }

        public void Initialize(int n)
        {
            meshRenderer = (Renderer)GetComponent(typeof(Renderer));
            meshFilter = (MeshFilter)GetComponent(typeof(MeshFilter));
            if (meshRenderer == null || meshFilter == null)
                Debug.LogErrorMessage(MissingComponentsMessage);
            if (meshRenderer != null)
                meshRenderer.sharedMaterials = emptyMaterials;
            meshA = new Mesh();
            meshB = new Mesh();
            currentMesh = meshA;
            useANext = true;
            capacity = n;

            if (sharedVertices == null || sharedVertices.Length < 4 * n)
            {
                sharedVertices = new Vector3[4 * n];
                sharedUVs = new Vector2[4 * n];
                sharedColors = new Color[4 * n];
            }
            if (quadIndices == null || quadIndices.Length < 6 * n)
                quadIndices = MakeQuadIndices(n);
            if (subMeshes == null)
            {
                subMeshes = new SpriteSubMesh[MaxSubMeshes];
                for (int i = 0; i < MaxSubMeshes; ++i)
                    subMeshes[i] = new SpriteSubMesh();
            }
            if (primitiveList == null || primitiveList.Length < n)
            {
                primitiveList = new SpritePrimitive[n];
                sortKeys = new long[n];
            }

            subMeshCount = 0;
            // Index arrays of a few lengths: 6 to 768, then multiples of 1536 covering a run of every
            // quad of the capacity.
            FixedIntArrayAllocator.RegisterGeometric(1, 8, 6, 2);
            FixedIntArrayAllocator.RegisterRange(IndexClassStep, (6 * n + IndexClassStep - 1) / IndexClassStep * IndexClassStep, IndexClassStep);

            sharedVertices[0] = new Vector3(-1000000.0f, -1000000.0f, -100000.0f);
            sharedVertices[1] = new Vector3(1000000.0f, -1000000.0f, -100000.0f);
            sharedVertices[2] = new Vector3(-1000000.0f, 1000000.0f, 100000.0f);
            sharedVertices[3] = new Vector3(1000000.0f, 1000000.0f, 100000.0f);
            foreach (Mesh mesh in new[] { meshA, meshB })
            {
                mesh.vertices = sharedVertices;
                mesh.uv = sharedUVs;
                mesh.colors = sharedColors;
                mesh.triangles = farTriangles;
                mesh.RecalculateBounds();
            }
            initialized = true;
        }

        static int[] MakeQuadIndices(int quads)
        {
            var table = new int[6 * quads];
            for (int q = 0; q < quads; ++q)
            {
                int i = 6 * q, v = 4 * q;
                table[i] = v;
                table[i + 1] = v + 1;
                table[i + 2] = v + 2;
                table[i + 3] = v;
                table[i + 4] = v + 2;
                table[i + 5] = v + 3;
            }
            return table;
        }

        // Appends the primitives of the layers in the mask, in the registry's layer order, from the
        // index start; returns the new end. Stops with a log line at the list's length.
        protected virtual int CollectPrimitives(int start, bool updateVisibility, float viewerX, float viewerY, float viewerZ, float range)
        {
            if (primitiveList == null)
                Initialize(capacity);
            int a = start;
            SpriteLayerRegistry registry = SpriteLayerRegistry.Instance;
            int[] order = registry.LayerOrder;
            for (int i = 0; i < order.Length; ++i)
            {
                int h = order[i];
                if ((layerMask & (1 << h)) == 0)
                    continue;
                SpriteLayerBucket bucket = registry.Bucket(h);
                int members = bucket.MemberCount;
                if (members == 0)
                    continue;
                if (updateVisibility)
                    for (int m = 0; m < members; ++m)
                        bucket.Member(m).owner.UpdateVisibility(viewerX, viewerY, viewerZ, range);
                for (int m = 0; m < members; ++m)
                {
                    SpriteLayerMember member = bucket.Member(m);
                    if (!member.active)
                        continue;
                    if (!AppendVisible(member.primitives, member.Count, ref a))
                        return a;
                }
            }
            return a;
        }

        // Appends the visible primitives with a texture among the first count; false, logged, when
        // the list is full.
        protected static bool AppendVisible(SpritePrimitive[] primitives, int count, ref int a)
        {
            for (int k = 0; k < count; ++k)
            {
                SpritePrimitive p = primitives[k];
                if (!p.visible || p.textureId == 0)
                    continue;
                if (a == primitiveList.Length)
                {
                    Debug.LogMessage(CapacityMessageStart + primitiveList.Length + CapacityMessageEnd);
                    return false;
                }
                sortKeys[a] = p.key;
                primitiveList[a++] = p;
            }
            return true;
        }

        int SortAndFill(bool updateVisibility, Vector3 viewer, float range)
        {
            int n = CollectPrimitives(0, updateVisibility, viewer.x, viewer.y, viewer.z, range);
            if (n == 0)
                return 0;
            SpriteKeySort.Sort(sortKeys, primitiveList, n);
            subMeshCount = 0;
            int cursor = 0, runTriangles = 0, runStart = 0, runMode = -1;
            uint runTextureId = 0;
            Texture runTexture = null;
            bool full = false;
            for (int i = 0; i < n; ++i)
            {
                SpritePrimitive p = primitiveList[i];
                if (p.materialMode != runMode || p.textureId != runTextureId)
                {
                    if (runTextureId != 0)
                    {
                        if (!CloseRun(runStart, runTriangles, runMode, runTexture))
                        {
                            full = true;
                            break;
                        }
                        runTriangles = 0;
                        runStart = cursor / 4 * 6;
                    }
                    runTexture = p.texture;
                    runTextureId = p.textureId;
                    runMode = p.materialMode;
                }
                // Element loops: for four entries they beat Array.Copy's set-up by far.
                int count = 4 * p.quadCount;
                Vector3[] quadVertices = p.vertices;
                Vector2[] quadUVs = p.uvs;
                Color[] quadColors = p.colors;
                for (int k = 0; k < count; ++k)
                {
                    sharedVertices[cursor + k] = quadVertices[k];
                    sharedUVs[cursor + k] = quadUVs[k];
                    sharedColors[cursor + k] = quadColors[k];
                }
                cursor += count;
                runTriangles += 2 * p.quadCount;
            }
            if (!full)
                CloseRun(runStart, runTriangles, runMode, runTexture);
            return n;
        }

        // Records the run as the next sub-mesh; false, logged, when the records are all in use.
        bool CloseRun(int first, int triangles, int mode, Texture texture)
        {
            if (subMeshCount == MaxSubMeshes)
            {
                Debug.LogMessage(SubMeshMessage);
                return false;
            }
            SpriteSubMesh record = subMeshes[subMeshCount++];
            record.firstIndex = first;
            record.triangleCount = triangles;
            record.material = SpriteMaterialCache.GetMaterial(mode, texture);
            totalTriangles += triangles;
            return true;
        }

        public void Rebuild(bool updateVisibility, Vector3 viewer, float range)
        {
            if (!initialized)
                Initialize(capacity);
            if (meshRenderer == null || meshFilter == null)
                return;
            Array.Clear(materials, 0, materials.Length);
            totalTriangles = 0;
            primitiveCount = SortAndFill(updateVisibility, viewer, range);
            triangleCount = totalTriangles;
            meshRenderer.material = null;
            meshRenderer.sharedMaterial = null;
            meshRenderer.materials = emptyMaterials;
            meshRenderer.sharedMaterials = emptyMaterials;
            if (primitiveCount == 0)
            {
                subMeshCount = 0;
                if (currentMesh != null && currentMesh.vertexCount > 0)
                    currentMesh.subMeshCount = 0;
                return;
            }

            int v = 4 * primitiveCount;
            if (vertices.Length < v)
                ResizeUploadArrays(v + 128);
            else if (v < vertices.Length / 2)
                ResizeUploadArrays(vertices.Length / 2);
            Mesh mesh = currentMesh;
            mesh.subMeshCount = 0;
            Array.Copy(sharedVertices, vertices, v);
            Array.Copy(sharedUVs, uvs, v);
            Array.Copy(sharedColors, colors, v);
            mesh.vertices = vertices;
            mesh.colors = colors;
            mesh.uv = uvs;

            if (materials.Length != subMeshCount)
                Array.Resize(ref materials, subMeshCount);
            mesh.subMeshCount = subMeshCount;
            for (int j = 0; j < subMeshCount; ++j)
            {
                SpriteSubMesh record = subMeshes[j];
                int k = 3 * record.triangleCount;
                int[] indices = FixedIntArrayAllocator.Get(k).array ?? new int[k];
                Array.Copy(quadIndices, record.firstIndex, indices, 0, k);
                // The rest are degenerate triangles on the run's first vertex, which keeps the
                // sub-mesh's vertex range (and the engine's bounds pass over it) to the run.
                int padding = k > 0 ? indices[0] : 0;
                for (int i = k; i < indices.Length; ++i)
                    indices[i] = padding;
                mesh.SetTriangles(indices, j);
                materials[j] = record.material != null ? record.material.Target as Material : null;
            }
            // A growing sub-mesh count makes the engine fit the bounds to the vertices: restore the
            // far ones (the single-renderer builder fits its own in OnBuilt).
            mesh.BoundsSetter(farBounds);

            meshFilter.mesh = mesh;
            OnBuilt();
            meshRenderer.sharedMaterials = materials;
            currentMesh = useANext ? meshB : meshA;
            useANext = !useANext;
        }

        void ResizeUploadArrays(int length)
        {
            vertices = new Vector3[length];
            uvs = new Vector2[length];
            colors = new Color[length];
        }
    }
}
