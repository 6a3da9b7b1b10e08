// A sprite asset: a rectangle cut out of a texture, placed as a quad in a sprite slot's 2D space by
// its pivot, offset, rotation and scale. The four corners and texture coordinates are derived by
// Refresh. Enabled sprites are registered by name so that every live sprite of a name can be found.
using System;
using System.Collections.Generic;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnim
{
    public class Sprite : ScriptableObject
    {
        // Stored fields: their order is the asset's data format.
        public Texture texture;
        public Texture replacementTexture;
        public string groupName = "";
        public int groupId;
        // The authoring source of the sprite (a file or sheet name) and its cell name in it.
        public string sourceName = "";
        public string cellName = "";
        // The asset the sprite was made from (kept by clones), and the texture it was packed from
        // (cleared when packing makes a new texture).
        public Object sourceAsset;
        public Object unpackedTexture;
        public Vector3[] corners = new Vector3[4];
        public Vector2[] uvs = new Vector2[4];
        public Rect imageRect;
        public Vector2 fixedTextureSize;
        public bool useFixedSize;
        public Vector2 pivot;
        public Vector2 offset;
        public float rotation;
        public Vector2 scale = new Vector2(1.0f, 1.0f);

        uint textureId;

        static readonly Dictionary<string, List<WeakReference>> registry = new Dictionary<string, List<WeakReference>>();

        public uint TextureId { get { return textureId; } }

        // The replacement texture when set, else the texture.
        public Texture TextureInUse { get { return replacementTexture != null ? replacementTexture : texture; } }

        void OnEnable()
        {
            Register(name, this);
            Refresh();
        }

        void OnDisable() { Unregister(name, this); }

        public void Refresh()
        {
            Texture used = TextureInUse;
            textureId = SpriteTextureIdRegistry.Instance.GetId(used);
            ComputeCorners();
            if (used != null)
                ComputeUVs(used);
        }

        void ComputeCorners()
        {
            float w = imageRect.WidthGetter() * scale.x, h = imageRect.HeightGetter() * scale.y;
            var c0 = new Vector2(-pivot.x * scale.x, pivot.y * scale.y);
            var c1 = new Vector2(c0.x + w, c0.y);
            var c2 = new Vector2(c0.x, c0.y - h);
            var c3 = new Vector2(c0.x + w, c0.y - h);
            float radians = rotation * (float)(Math.PI / 180.0);
            float cos = (float)Math.Cos(radians), sin = (float)Math.Sin(radians);
            if (corners == null || corners.Length != 4)
                corners = new Vector3[4];
            corners[0] = Place(c0, cos, sin);
            corners[1] = Place(c1, cos, sin);
            corners[2] = Place(c3, cos, sin);
            corners[3] = Place(c2, cos, sin);
        }

        Vector3 Place(Vector2 corner, float cos, float sin)
        {
            return new Vector3(offset.x + corner.x * cos - corner.y * sin, offset.y + corner.x * sin + corner.y * cos, 0.0f);
        }

        void ComputeUVs(Texture used)
        {
            float textureWidth = useFixedSize ? fixedTextureSize.x : used.WidthGetter();
            float textureHeight = useFixedSize ? fixedTextureSize.y : used.HeightGetter();
            float w = imageRect.WidthGetter(), h = imageRect.HeightGetter();
            if (uvs == null || uvs.Length != 4)
                uvs = new Vector2[4];
            uvs[0] = UV(0.0f, 0.0f, textureWidth, textureHeight);
            uvs[1] = UV(w, 0.0f, textureWidth, textureHeight);
            uvs[2] = UV(w, h, textureWidth, textureHeight);
            uvs[3] = UV(0.0f, h, textureWidth, textureHeight);
        }

        Vector2 UV(float a, float b, float textureWidth, float textureHeight)
        {
            return new Vector2((imageRect.XGetter() + a) / textureWidth, 1.0f - (imageRect.YGetter() + b) / textureHeight);
        }

        public void SetGroup(SpriteGroupAsset group)
        {
            groupName = group != null ? group.name : "";
            groupId = group != null ? group.InstanceIdGetter() : 0;
        }

        // The group found by its id; only in the editor while the game does not run.
        public SpriteGroupAsset Group
        {
            get { return Application.isEditor && !Application.isPlaying ? SpriteGroupAsset.Find(groupId) : null; }
        }

        public int GroupId { get { return groupId; } set { groupId = value; } }

        public Sprite Clone()
        {
            var clone = ScriptableObject.CreateInstanceOfType<Sprite>();
            Unregister(clone.name, clone);
            clone.name = name;
            Register(clone.name, clone);
            clone.texture = texture;
            clone.replacementTexture = replacementTexture;
            clone.imageRect = imageRect;
            clone.pivot = pivot;
            clone.offset = offset;
            clone.rotation = rotation;
            clone.scale = scale;
            clone.sourceAsset = sourceAsset;
            clone.groupName = groupName;
            clone.groupId = groupId;
            clone.Refresh();
            return clone;
        }

        // The shared material of the blend mode for the texture in use, or none.
        public Material GetMaterial(int blendMode)
        {
            WeakReference reference = SpriteMaterialCache.GetMaterial(blendMode, TextureInUse);
            return reference != null ? reference.Target as Material : null;
        }

        public static Sprite[] FindByName(string name)
        {
            var found = new List<Sprite>();
            List<WeakReference> list;
            if (name != null && registry.TryGetValue(name, out list))
            {
                foreach (WeakReference reference in list)
                {
                    var sprite = reference.Target as Sprite;
                    if (sprite != null && sprite)
                        found.Add(sprite);
                }
            }
            return found.ToArray();
        }

        public static void Register(string name, Sprite sprite)
        {
            List<WeakReference> list;
            if (!registry.TryGetValue(name, out list))
            {
                list = new List<WeakReference>();
                registry[name] = list;
            }
            list.Add(new WeakReference(sprite));
        }

        public static void Unregister(string name, Sprite sprite)
        {
            List<WeakReference> list;
            if (!registry.TryGetValue(name, out list))
                return;
            var kept = new List<WeakReference>(list.Count);
            foreach (WeakReference reference in list)
            {
                object target = reference.Target;
                if (target != null && !ReferenceEquals(target, sprite) && (Sprite)target)
                    kept.Add(reference);
            }
            registry[name] = kept;
        }

        // Packs the sprites' images into one new size x size texture (margin 1, square, no growth)
        // and points the sprites at it; false, with the sprites unchanged, when they do not fit.
        public static bool Pack(Sprite[] sprites, int size, bool mipmaps)
        {
            var sorted = new List<Sprite>(sprites);
            sorted.Sort((a, b) => ((int)a.imageRect.HeightGetter()).CompareTo((int)b.imageRect.HeightGetter()));
            var rectangles = new List<Rect>(sorted.Count);
            foreach (Sprite sprite in sorted)
                rectangles.Add(sprite.imageRect);
            Rect bounds;
            List<Rect> placed = RectPacker.Pack(rectangles, size, 1, out bounds, size, size, false, true, 4);
            if (placed == null || placed.Count == 0)
                return false;

            var packed = new Texture2D(size, size, 5, mipmaps);
            packed.SetPixels(0, 0, size, size, new Color[size * size]);
            for (int i = 0; i < sorted.Count; ++i)
            {
                Sprite sprite = sorted[i];
                var source = (Texture2D)sprite.texture;
                int x = (int)sprite.imageRect.XGetter(), y = (int)sprite.imageRect.YGetter();
                int w = (int)sprite.imageRect.WidthGetter(), h = (int)sprite.imageRect.HeightGetter();
                Color[] pixels = source.GetPixels(x, source.HeightGetter() - y - h, w, h);
                int px = (int)placed[i].XGetter(), py = (int)placed[i].YGetter();
                packed.SetPixels(px, size - py - h, w, h, pixels);
                sprite.texture = packed;
                sprite.unpackedTexture = null;
                sprite.imageRect = new Rect(px, py, w, h);
                sprite.Refresh();
            }
            packed.Apply();
            return true;
        }
    }
}
