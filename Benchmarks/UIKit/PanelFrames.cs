// The frames the panel rebuild benchmark times: a draw panel of image widgets, every widget moved
// each frame, against a direct loop that places the same quads into arrays of its own and uploads
// them the same way. Each frame reports the managed bytes it allocated.
using System;
using TarnuEngine;
using UIKit;

namespace UIKitBenchmarks
{
    public static class PanelFrames
    {
        static UIDrawPanel panel;
        static Transform[] moved;
        static float step;

        // Direct loop state: the widgets' unit quads, their world matrices and the arrays uploaded.
        static Mesh directMesh;
        static Vector3[] directVertices;
        static Vector2[] directUVs;
        static Color[] directColors;
        static int[] directIndices;

        static Material MakeAtlasMaterial()
        {
            var material = new Material(Shader.Find("Test/Textured"));
            material.MainTextureSetter(new Texture2D(64, 64));
            return material;
        }

        // A panel with the widgets in a grid, each showing one of four sprites of one atlas.
        public static void MakePanel(int widgets)
        {
            var atlas = new GameObject("atlas").AddComponentOfType<UISpriteAtlas>();
            var sprites = new System.Collections.Generic.List<SpriteEntry>();
            for (int i = 0; i < 4; ++i)
                sprites.Add(new SpriteEntry { name = "sprite" + i, outer = new Rect(i * 16, 0, 16, 16), inner = new Rect(i * 16, 0, 16, 16) });
            atlas.SetSpriteList(sprites);
            atlas.SetMaterial(MakeAtlasMaterial());
            panel = new GameObject("panel").AddComponentOfType<UIDrawPanel>();
            moved = new Transform[widgets];
            for (int i = 0; i < widgets; ++i)
            {
                UIImageWidget widget = UIKitTools.AddSprite(panel.GameObjectGetter(), atlas, "sprite" + (i % 4));
                moved[i] = widget.TransformGetter();
                moved[i].LocalPositionSetter(new Vector3(i % 25 * 40, i / 25 * 40, 0));
                moved[i].LocalScaleSetter(new Vector3(32, 32, 1));
            }
            panel.FrameUpdate();

            int vertices = widgets * 4;
            directMesh = new Mesh();
            directVertices = new Vector3[vertices];
            directUVs = new Vector2[vertices];
            directColors = new Color[vertices];
            directIndices = new int[widgets * 6];
        }

        // One frame: every widget moves, the panel updates; returns the bytes allocated.
        public static long PanelFrame()
        {
            long before = GC.GetTotalMemory(false);
            step = -step + (step == 0 ? 1 : 0);
            Vector3 offset = new Vector3(step, 0, 0);
            for (int i = 0; i < moved.Length; ++i)
                moved[i].LocalPositionSetter(moved[i].LocalPositionGetter() + offset);
            panel.FrameUpdate();
            return GC.GetTotalMemory(false) - before;
        }

        // The same moves, with each quad placed straight into the upload arrays.
        public static long DirectFrame()
        {
            long before = GC.GetTotalMemory(false);
            step = -step + (step == 0 ? 1 : 0);
            Vector3 offset = new Vector3(step, 0, 0);
            Matrix4x4 toPanel = panel.TransformGetter().WorldToLocalMatrixGetter();
            for (int i = 0; i < moved.Length; ++i)
            {
                Transform placed = moved[i];
                placed.LocalPositionSetter(placed.LocalPositionGetter() + offset);
                Matrix4x4 m = toPanel * placed.LocalToWorldMatrixGetter();
                int v = i * 4;
                directVertices[v] = m.TransformPointAffine(new Vector3(0.5f, 0.5f, 0));
                directVertices[v + 1] = m.TransformPointAffine(new Vector3(0.5f, -0.5f, 0));
                directVertices[v + 2] = m.TransformPointAffine(new Vector3(-0.5f, -0.5f, 0));
                directVertices[v + 3] = m.TransformPointAffine(new Vector3(-0.5f, 0.5f, 0));
                float u = (i % 4) * 0.25f;
                directUVs[v] = new Vector2(u + 0.25f, 1);
                directUVs[v + 1] = new Vector2(u + 0.25f, 0.75f);
                directUVs[v + 2] = new Vector2(u, 0.75f);
                directUVs[v + 3] = new Vector2(u, 1);
                for (int k = 0; k < 4; ++k)
                    directColors[v + k] = Color.White;
                int t = i * 6;
                directIndices[t] = v;
                directIndices[t + 1] = v + 1;
                directIndices[t + 2] = v + 2;
                directIndices[t + 3] = v + 2;
                directIndices[t + 4] = v + 3;
                directIndices[t + 5] = v;
            }
            directMesh.Clear();
            directMesh.vertices = directVertices;
            directMesh.uv = directUVs;
            directMesh.colors = directColors;
            directMesh.SetTriangles(directIndices, 0);
            directMesh.RecalculateBounds();
            return GC.GetTotalMemory(false) - before;
        }

        // The vertex count of the panel's mesh, so the benchmark can check it draws every widget.
        public static int PanelVertexCount() { return panel.GetDrawCalls()[0].GetCurrentMesh().vertexCount; }
    }
}
