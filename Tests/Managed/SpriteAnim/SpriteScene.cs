// The set-up of the sprite renderer and mesh builder tests: objects destroyed after each test,
// solid textures, sprites over them, templates of a mode, fake layer members that hold primitives
// directly, and a camera of one unit per pixel on the offscreen surface, read back.
using System;
using System.Collections.Generic;
using System.Runtime.InteropServices;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;
using Sprite = SpriteAnim.Sprite;

namespace SpriteAnimEngineTests
{
    public sealed class SpriteScene : IDisposable
    {
        readonly List<Object> made = new List<Object>();
        readonly List<SpriteLayerMember> members = new List<SpriteLayerMember>();
        public readonly KitLog log = new KitLog();

        public SpriteScene() { KitScripts.Load(); }

        public GameObject Make(string name, int layer)
        {
            var made = new GameObject(name);
            made.layer = layer;
            this.made.Add(made);
            return made;
        }

        public T Keep<T>(T made) where T : Object
        {
            this.made.Add(made);
            return made;
        }

        [DllImport("__Internal")] static extern int TarnuTestHost_ReadPixel(int x, int y, [Out] byte[] pixel);

        // The offscreen surface's pixel (RGBA), from the bottom left.
        public static byte[] Pixel(int x, int y)
        {
            var pixel = new byte[4];
            Assert.AreEqual(1, TarnuTestHost_ReadPixel(x, y, pixel));
            return pixel;
        }

        // A camera drawing one unit per pixel on black, the origin at pixel (128, 128), rendered by hand.
        public Camera PixelCamera()
        {
            GameObject cameraObject = Make("camera", 0);
            var camera = (Camera)cameraObject.AddComponent("Camera");
            camera.orthographic = true;
            camera.orthographicSize = 128.0f;
            camera.clearFlags = (int)CameraClearMode.SolidColor;
            camera.BackgroundColorSetter(new Color(0, 0, 0, 1));
            camera.enabled = false;
            cameraObject.transform.PositionSetter(new Vector3(0, 0, -10));
            return camera;
        }

        public Texture2D Solid(Color colour)
        {
            var texture = Keep(new Texture2D(4, 4));
            var pixels = new Color[16];
            for (int i = 0; i < pixels.Length; ++i)
                pixels[i] = colour;
            texture.SetPixels(0, 0, 4, 4, pixels);
            texture.Apply();
            return texture;
        }

        // A sprite over the whole texture, its corners (-2, 2), (2, 2), (2, -2), (-2, -2).
        public Sprite MakeSprite(Texture texture)
        {
            var sprite = Keep(ScriptableObject.CreateInstanceOfType<Sprite>());
            sprite.texture = texture;
            sprite.imageRect = new Rect(0, 0, 4, 4);
            sprite.pivot = new Vector2(2, 2);
            sprite.Refresh();
            return sprite;
        }

        public SpriteMaterialTemplate Template(int mode, bool depthSorted, Shader shader)
        {
            var template = Keep(ScriptableObject.CreateInstanceOfType<SpriteMaterialTemplate>());
            template.mode = mode;
            template.depthSorted = depthSorted;
            template.shader = shader;
            SpriteMaterialCache.Register(template);
            return template;
        }

        public SpriteRenderer Renderer(string name, int layer, SpriteMaterialTemplate template)
        {
            GameObject holder = Make(name, layer);
            var renderer = holder.AddComponentOfType<SpriteRenderer>();
            renderer.template = template;
            return renderer;
        }

        // A game object with a mesh filter, a mesh renderer and the builder T.
        public T Builder<T>(string name) where T : SpriteMeshBuilder
        {
            GameObject holder = Make(name, 0);
            holder.AddComponent("MeshFilter");
            holder.AddComponent("MeshRenderer");
            return holder.AddComponentOfType<T>();
        }

        // A registered member of the layer holding the primitives, all active.
        public SpriteLayerMember Member(int layer, params SpritePrimitive[] primitives)
        {
            var member = new SpriteLayerMember
            {
                primitives = primitives, count = new SpriteCountHolder { value = primitives.Length }, active = true,
                owner = new NoCulling(),
            };
            member.Register(layer);
            members.Add(member);
            return member;
        }

        public static SpritePrimitive Primitive(int mode, uint textureId, Texture texture, long key)
        {
            var primitive = new SpritePrimitive { materialMode = mode, textureId = textureId, texture = texture, key = key };
            for (int i = 0; i < 4; ++i)
                primitive.colors[i] = Color.White;
            return primitive;
        }

        public void Dispose()
        {
            foreach (SpriteLayerMember member in members)
                member.Unregister();
            for (int i = made.Count - 1; i >= 0; --i)
                if (made[i] != null)
                    Object.DestroyImmediateDefault(made[i]);
            log.Dispose();
        }

        sealed class NoCulling : ISpriteCullable
        {
            public void UpdateVisibility(float x, float y, float z, float range) {}
        }
    }
}
