// The set-up the kit's engine tests share: objects made in a hierarchy and destroyed after each
// test, materials over the test shader, the log lines written, and the frame messages a player
// would send.
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKitEngineTests
{
    // A widget that fills its unit box as one quad, corners in the order of the draw panel's quads.
    public class QuadWidget : UIKit.UIWidget
    {
        public int fills;
        // Quads filled side by side along x, one unit each.
        public int quads = 1;

        public override void FillGeometry(UIKit.GrowList<Vector3> positions, UIKit.GrowList<Vector2> uvs, UIKit.GrowList<Color> colors)
        {
            ++fills;
            for (int q = 0; q < quads; ++q)
            {
                positions.Add(new Vector3(q, -1.0f, 0.0f));
                positions.Add(new Vector3(q, 0.0f, 0.0f));
                positions.Add(new Vector3(q + 1.0f, 0.0f, 0.0f));
                positions.Add(new Vector3(q + 1.0f, -1.0f, 0.0f));
                for (int i = 0; i < 4; ++i)
                {
                    uvs.Add(new Vector2(0.0f, 0.0f));
                    colors.Add(GetColor());
                }
            }
        }
    }

    public class KitScene
    {
        readonly List<Object> made = new List<Object>();
        public readonly List<string> messages = new List<string>();

        public KitScene() { Application.SetLogHandler((message, trace, type) => messages.Add(message)); }

        public GameObject Make(string name, Transform parent)
        {
            var made = new GameObject(name);
            this.made.Add(made);
            if (parent != null)
                made.transform.parent = parent;
            return made;
        }

        // An object made elsewhere, destroyed with the scene.
        public T Keep<T>(T made) where T : Object
        {
            this.made.Add(made);
            return made;
        }

        // Over the textured test shader by default; "Test/Plain" has no texture at all.
        public Material MakeMaterial(string shaderName = "Test/Textured")
        {
            Shader shader = Shader.Find(shaderName);
            Assert.IsNotNull(shader, "the test shader is in the data folder");
            var material = new Material(shader);
            made.Add(material);
            return material;
        }

        // A panel object with a child and a quad widget below that child, drawing with the material.
        public QuadWidget MakeWidgetUnderPanel(string name, UIKit.UIDrawPanel panel, Material material)
        {
            GameObject between = Make(name + " parent", panel.TransformGetter());
            var widget = Make(name, between.transform).AddComponentOfType<QuadWidget>();
            widget.SetMaterial(material);
            return widget;
        }

        // The interface font at 20 pixels, drawing with the textured test shader.
        public UIKit.UIBitmapFont MakeFont()
        {
            var font = Make("font", null).AddComponentOfType<UIKit.UIBitmapFont>();
            font.Size = 20;
            font.FontMaterial = MakeMaterial();
            font.RefreshTexture();
            return font;
        }

        public UIKit.UISpriteAtlas MakeAtlas(string name, params UIKit.SpriteEntry[] entries)
        {
            var atlas = Make(name, null).AddComponentOfType<UIKit.UISpriteAtlas>();
            atlas.SetSpriteList(new List<UIKit.SpriteEntry>(entries));
            return atlas;
        }

        public Material MakeTexturedMaterial(int width, int height)
        {
            Material material = MakeMaterial();
            var texture = new Texture2D(width, height);
            made.Add(texture);
            material.MainTextureSetter(texture);
            return material;
        }

        public static UIKit.SpriteEntry Sprite(string name, Rect outer)
        {
            return new UIKit.SpriteEntry { name = name, outer = outer, inner = outer };
        }

        public UIKit.UIDrawPanel MakePanel(string name)
        {
            return Make(name, null).AddComponentOfType<UIKit.UIDrawPanel>();
        }

        public void Dispose()
        {
            Application.SetLogHandler(null);
            for (int i = made.Count - 1; i >= 0; --i)
                if (made[i] != null)
                    Object.DestroyImmediate(made[i], false);
        }
    }
}
