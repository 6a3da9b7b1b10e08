// One renderable run of quads (a renderer slot uses one): its vertices, uvs and colours, texture,
// material mode, depth and the 64-bit key the mesh builders sort by.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace SpriteAnim
{
    public sealed class SpritePrimitive
    {
        public Texture texture;
        public Vector3[] vertices;
        public Vector2[] uvs;
        public Color[] colors;
        public float depth;
        public int materialMode;
        // 0: nothing to draw.
        public uint textureId;
        public int quadCount;
        public int quadCapacity;
        public bool visible = true;
        public int ownerId;
        public long key;

        public SpritePrimitive() : this(1) {}

        public SpritePrimitive(int quads) { Resize(quads, false); }

        // Room for n quads (capacity the next power of two), the first quads kept when asked.
        public void Resize(int quads, bool keepContents)
        {
            if (quadCapacity < quads)
            {
                int capacity = 1;
                while (capacity < quads)
                    capacity <<= 1;
                var newVertices = new Vector3[4 * capacity];
                var newUVs = new Vector2[4 * capacity];
                var newColors = new Color[4 * capacity];
                if (keepContents && vertices != null)
                {
                    int kept = 4 * quadCount;
                    Array.Copy(vertices, newVertices, kept);
                    Array.Copy(uvs, newUVs, kept);
                    Array.Copy(colors, newColors, kept);
                }
                vertices = newVertices;
                uvs = newUVs;
                colors = newColors;
                quadCapacity = capacity;
            }
            quadCount = quads;
        }

        public override string ToString()
        {
            return "SpritePrimitive key " + key + " depth " + depth + " mode " + materialMode + " texture id " + textureId;
        }
    }

    // Ascending by key: smaller keys draw first, behind.
    public sealed class SpritePrimitiveComparer : IComparer<SpritePrimitive>
    {
        public static readonly SpritePrimitiveComparer Instance = new SpritePrimitiveComparer();

        public int Compare(SpritePrimitive a, SpritePrimitive b)
        {
            // A plain signed comparison: a wrapping difference is no order once keys lie more than
            // 2^63 apart (depth-sorted keys against others).
            return a.key < b.key ? -1 : a.key > b.key ? 1 : 0;
        }
    }

    // One sub-mesh of a rebuild: a run of quads of one material mode and texture.
    public sealed class SpriteSubMesh
    {
        public WeakReference material;
        public int triangleCount;
        // Into the quad index table.
        public int firstIndex;
    }
}
