// The frames the sprite batch benchmark times: a layer batch of 2,048 sprite primitives of 64
// renderers (each its own depth order, one of four textures, sub-orders mixed), rebuilt each frame, against a plain loop that copies the same quads into
// arrays of its own and uploads them as one sub-mesh. Each frame reports the managed bytes it
// allocated.
using System;
using SpriteAnim;
using TarnuEngine;

namespace SpriteAnimBenchmarks
{
    // A template class of the fixtures, whose script the benchmark registers.
    public class BenchTemplate : SpriteMaterialTemplate {}

    public static class SpriteBatchFrames
    {
        const int Layer = 10;
        const int MemberCount = 64;

        static SpriteLayerBatchRenderer batch;
        static SpriteLayerMember[] members;
        static Mesh directMesh;
        static Vector3[] directVertices;
        static Vector2[] directUVs;
        static Color[] directColors;
        static int[] directIndices;
        static readonly Vector3 origin = new Vector3(0, 0, 0);

        sealed class Uncullable : ISpriteCullable
        {
            public void UpdateVisibility(float x, float y, float z, float range) {}
        }

        // A template of mode 3 serves the materials; the renderers' depth orders are random so that
        // the sort has work to do.
        public static void MakeBatch(int sprites)
        {
            var template = ScriptableObject.CreateInstanceOfType<BenchTemplate>();
            template.mode = 3;
            template.shader = Shader.Find("Test/Plain");
            SpriteMaterialCache.Register(template);
            var textures = new Texture2D[4];
            for (int t = 0; t < textures.Length; ++t)
                textures[t] = new Texture2D(4, 4);
            var random = new System.Random(7);
            members = new SpriteLayerMember[MemberCount];
            int perMember = sprites / MemberCount;
            for (int m = 0; m < MemberCount; ++m)
            {
                // Each member stands for a renderer of its own depth order and texture.
                Texture2D texture = textures[m % textures.Length];
                long depthOrder = random.Next(512);
                var primitives = new SpritePrimitive[perMember];
                for (int i = 0; i < perMember; ++i)
                {
                    var p = new SpritePrimitive { materialMode = 3, texture = texture, textureId = SpriteTextureIdRegistry.Instance.GetId(texture) };
                    p.key = long.MinValue | (511 - depthOrder) << 50 | (long)m << 23 | 3L << 13 | (long)random.Next(64) << 17 | p.textureId;
                    float x = random.Next(1000), y = random.Next(1000);
                    p.vertices[0] = new Vector3(x, y, 0);
                    p.vertices[1] = new Vector3(x + 8, y, 0);
                    p.vertices[2] = new Vector3(x + 8, y - 8, 0);
                    p.vertices[3] = new Vector3(x, y - 8, 0);
                    for (int k = 0; k < 4; ++k)
                        p.colors[k] = Color.White;
                    primitives[i] = p;
                }
                members[m] = new SpriteLayerMember
                {
                    primitives = primitives, count = new SpriteCountHolder { value = perMember }, active = true, owner = new Uncullable(),
                };
                members[m].Register(Layer);
            }
            var holder = new GameObject("batch");
            holder.AddComponent("MeshFilter");
            holder.AddComponent("MeshRenderer");
            batch = holder.AddComponentOfType<SpriteLayerBatchRenderer>();
            batch.updateMode = SpriteUpdateMode.None;
            batch.layerMask = 1 << Layer;

            directMesh = new Mesh();
            directVertices = new Vector3[4 * sprites];
            directUVs = new Vector2[4 * sprites];
            directColors = new Color[4 * sprites];
            directIndices = new int[6 * sprites];
        }

        public static long BatchFrame()
        {
            long before = GC.GetTotalMemory(false);
            batch.Rebuild(false, origin, 0.0f);
            return GC.GetTotalMemory(false) - before;
        }

        // The same quads copied straight into the upload arrays, unsorted, as one sub-mesh.
        public static long DirectFrame()
        {
            long before = GC.GetTotalMemory(false);
            int v = 0, t = 0;
            foreach (SpriteLayerMember member in members)
            {
                for (int i = 0; i < member.count.value; ++i)
                {
                    SpritePrimitive p = member.primitives[i];
                    for (int k = 0; k < 4; ++k)
                    {
                        directVertices[v + k] = p.vertices[k];
                        directUVs[v + k] = p.uvs[k];
                        directColors[v + k] = p.colors[k];
                    }
                    directIndices[t] = v;
                    directIndices[t + 1] = v + 1;
                    directIndices[t + 2] = v + 2;
                    directIndices[t + 3] = v;
                    directIndices[t + 4] = v + 2;
                    directIndices[t + 5] = v + 3;
                    v += 4;
                    t += 6;
                }
            }
            directMesh.subMeshCount = 0;
            directMesh.vertices = directVertices;
            directMesh.colors = directColors;
            directMesh.uv = directUVs;
            directMesh.subMeshCount = 1;
            directMesh.SetTriangles(directIndices, 0);
            return GC.GetTotalMemory(false) - before;
        }

        // What the last batch rebuild drew, so the benchmark can check it drew every sprite.
        public static int BatchPrimitiveCount() { return batch.primitiveCount; }
    }
}
