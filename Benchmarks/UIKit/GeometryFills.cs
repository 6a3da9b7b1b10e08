// The fills the geometry benchmark times: one widget of each shaped kind filling its unit-box
// vertices into reused lists, against the plain image widget's quad filled as often as the shaped
// fill has quads. Each run reports the managed bytes it allocated.
using System;
using System.Collections.Generic;
using TarnuEngine;
using UIKit;

namespace UIKitBenchmarks
{
    public static class GeometryFills
    {
        static readonly GrowList<Vector3> positions = new GrowList<Vector3>();
        static readonly GrowList<Vector2> uvs = new GrowList<Vector2>();
        static readonly GrowList<Color> colors = new GrowList<Color>();
        // The shaped widgets, then the plain one; indexed by the benchmark.
        static UIWidget[] widgets;

        static T Make<T>(UIDrawPanel panel, UISpriteAtlas atlas, string sprite, float width, float height) where T : UIImageWidget
        {
            T widget = UIKitTools.AddWidget<T>(panel.GameObjectGetter());
            widget.SetAtlas(atlas);
            widget.SetSpriteName(sprite);
            widget.TransformGetter().LocalScaleSetter(new Vector3(width, height, 1));
            widget.UpdateUVs();
            return widget;
        }

        // A sliced window, a bar tiled with 8 copies, a radial cooldown at 0.85 (three quadrants and
        // a cut one) and a plain image.
        public static void MakeWidgets()
        {
            var atlas = new GameObject("atlas").AddComponentOfType<UISpriteAtlas>();
            atlas.SetSpriteList(new List<SpriteEntry>
            {
                new SpriteEntry { name = "window", outer = new Rect(0, 0, 32, 32), inner = new Rect(8, 8, 16, 16) },
                new SpriteEntry { name = "icon", outer = new Rect(32, 0, 32, 32), inner = new Rect(32, 0, 32, 32) },
            });
            var material = new Material(Shader.Find("Test/Textured"));
            material.MainTextureSetter(new Texture2D(64, 64));
            atlas.SetMaterial(material);
            UIDrawPanel panel = new GameObject("fill panel").AddComponentOfType<UIDrawPanel>();
            UIFilledImageWidget cooldown = Make<UIFilledImageWidget>(panel, atlas, "icon", 32, 32);
            cooldown.SetFillDirection(UIFillDirection.RadialFull);
            cooldown.SetFillAmount(0.85f);
            widgets = new UIWidget[]
            {
                Make<UISlicedImageWidget>(panel, atlas, "window", 96, 64),
                Make<UITiledImageWidget>(panel, atlas, "icon", 256, 32),
                cooldown,
                Make<UIImageWidget>(panel, atlas, "icon", 32, 32),
            };
        }

        // The quads one fill of the widget appends.
        public static int QuadsOf(int widget)
        {
            positions.Clear();
            uvs.Clear();
            colors.Clear();
            widgets[widget].FillGeometry(positions, uvs, colors);
            return positions.count / 4;
        }

        // Fills the widget's geometry the given number of times (calls fills, each filling from
        // empty lists); returns the bytes allocated.
        public static long Fill(int widget, int fills, int calls)
        {
            UIWidget filled = widgets[widget];
            long before = GC.GetTotalMemory(false);
            for (int call = 0; call < calls; ++call)
            {
                positions.Clear();
                uvs.Clear();
                colors.Clear();
                for (int i = 0; i < fills; ++i)
                    filled.FillGeometry(positions, uvs, colors);
            }
            return GC.GetTotalMemory(false) - before;
        }
    }
}
