// Scene and object helpers of the kit and the game's screens: children and widgets made with a clean
// local pose, destruction that is right in and out of play mode, hierarchy lookups, messages by
// name, interface sounds through one shared listener, widget colliders, and the colour symbols of
// interface texts ("[rrggbb]" pushes a colour, "[-]" pops it).
using System;
using System.Collections.Generic;
using System.Text;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace UIKit
{
    public static class UIKitTools
    {
        // Message option: objects without a handler drop the message silently.
        const int DontRequireReceiver = 1;
        // Each colour channel is a byte scaled by this single-precision factor.
        const float ByteToUnit = 0.003921569f;
        const string PathSeparator = "/";
        const string PathWrapper = "\"";
        // A compiler-made type loses its marker, an engine type its namespace.
        const string GeneratedTypePrefix = "<>";
        const string EngineTypePrefix = "TarnuEngine.";
        // Escaped brackets in texts: "[[" stands for a bracket that starts no symbol.
        const string EscapedBracket = "[[";
        const string PlainBracket = "[";

        static AudioListener audioListener;

        // The factor by which screen-drawn interface sizes given in pixels grow.
        public static float guiScale = 1.0f;

        // --- Creating objects ---

        public static GameObject AddChild(GameObject parent, GameObject prefab)
        {
            GameObject clone = Object.Clone(prefab) as GameObject;
            if (clone != null && parent != null)
                Attach(parent, clone, Vector3.One);
            return clone;
        }

        // Points the drag component of an object made under a container (on it or its children) at
        // the container, so that dragging the object drags the container's contents.
        public static void PointDragAt(GameObject made, Transform container)
        {
            var drag = made != null ? made.SearchComponentInChildren(typeof(UIDragObject)) as UIDragObject : null;
            if (drag != null)
                drag.target = container;
        }

        public static GameObject AddChild(GameObject parent)
        {
            var child = new GameObject();
            if (parent != null)
                Attach(parent, child, Vector3.One);
            return child;
        }

        public static GameObject AttachChild(GameObject parent, GameObject child)
        {
            if (parent != null && child != null)
                Attach(parent, child, Vector3.One);
            return child;
        }

        public static T AddChildScript<T>(GameObject parent) where T : Component
        {
            return (T)AddChildScript(parent, typeof(T));
        }

        // A widget in front of every widget already below the parent, a hundred units square.
        public static T AddWidget<T>(GameObject parent) where T : UIWidget
        {
            return (T)AddWidget(parent, typeof(T));
        }

        // A sliced widget for a bordered sprite (inner rectangle differing from the outer one), a
        // plain image widget otherwise.
        public static UIImageWidget AddSprite(GameObject parent, UISpriteAtlas atlas, string spriteName)
        {
            SpriteEntry sprite = atlas != null ? atlas.GetSprite(spriteName) : null;
            UIImageWidget widget = sprite != null && sprite.inner != sprite.outer
                ? AddWidget<UISlicedImageWidget>(parent)
                : AddWidget<UIImageWidget>(parent);
            widget.SetAtlas(atlas);
            widget.SetSpriteName(spriteName);
            return widget;
        }

        // A trigger box around the object's widgets, in front of them by a quarter unit per depth.
        public static BoxCollider AddWidgetCollider(GameObject target)
        {
            if (target == null)
                return null;
            Collider existing = target.GetComponent<Collider>();
            BoxCollider box = existing as BoxCollider;
            if (box == null)
            {
                if (existing != null)
                    Destroy(existing);
                box = target.AddComponentOfType<BoxCollider>();
            }
            int depth = CalculateNextDepth(target);
            Bounds bounds = UIKitMath.CalculateRelativeWidgetBounds(target.transform);
            box.isTrigger = true;
            box.CenterSetter(bounds.CentreGetter() + new Vector3(0.0f, 0.0f, -1.0f) * (depth * 0.25f));
            Vector3 size = bounds.SizeGetter();
            box.SizeSetter(new Vector3(size.x, size.y, 0.0f));
            return box;
        }

        // --- Hierarchy and lookup ---

        public static int CalculateNextDepth(GameObject root)
        {
            UIWidget[] widgets = root != null ? root.ComponentsInChildren<UIWidget>() : new UIWidget[0];
            if (widgets.Length == 0)
                return 0;
            int deepest = int.MinValue;
            foreach (UIWidget widget in widgets)
                deepest = Math.Max(deepest, widget.GetDepth());
            return deepest + 1;
        }

        public static T FindInParents<T>(GameObject start) where T : Component
        {
            if (start == null)
                return null;
            for (Transform t = start.transform; t != null; t = t.parent)
            {
                T found = t.GetComponent<T>();
                if (found != null)
                    return found;
            }
            return null;
        }

        public static bool IsChild(Transform parent, Transform child)
        {
            if (parent == null || child == null)
                return false;
            for (; child != null; child = child.parent)
                if (child == parent)
                    return true;
            return false;
        }

        public static Camera FindCameraForLayer(int layer)
        {
            int bit = 1 << (layer & 31);
            foreach (Camera camera in Camera.allCameras)
                if ((camera.cullingMask & bit) != 0)
                    return camera;
            return null;
        }

        // The names from the root down to the object, quoted: "root/child/object".
        public static string GetHierarchyPath(GameObject target)
        {
            if (target == null)
                return PathWrapper + PathWrapper;
            string path = target.name;
            for (Transform t = target.transform.parent; t != null; t = t.parent)
                path = t.GameObjectGetter().name + PathSeparator + path;
            return PathWrapper + path + PathWrapper;
        }

        public static string TypeDisplayName<T>() { return TypeDisplayName(typeof(T)); }

        public static string TypeDisplayName(Type type)
        {
            string name = type.FullName;
            if (name.StartsWith(GeneratedTypePrefix, StringComparison.Ordinal))
                return name.Substring(2);
            if (name.StartsWith(EngineTypePrefix, StringComparison.Ordinal))
                return name.Substring(12);
            return name;
        }

        // --- Destroying ---

        public static void Destroy(Object target)
        {
            if (target == null)
                return;
            if (Application.isPlaying)
                Object.Destroy(target, 0.0f);
            else
                Object.DestroyImmediate(target, false);
        }

        public static void DestroyForEditor(Object target)
        {
            if (target == null)
                return;
            if (Application.isEditor)
                Object.DestroyImmediate(target, false);
            else
                Object.Destroy(target, 0.0f);
        }

        public static void DestroyChildren(Transform parent) { DestroyChildren(parent, false); }

        public static void DestroyChildrenImmediate(Transform parent) { DestroyChildren(parent, true); }

        // --- Messages ---

        public static void SendToEach(GameObject[] targets, string name, object argument, int options)
        {
            if (targets == null)
                return;
            foreach (GameObject target in targets)
                if (target != null)
                    target.SendMessage(name, argument, options);
        }

        public static void BroadcastToAll(string name) { BroadcastToAll(name, null); }

        public static void BroadcastToAll(string name, object argument)
        {
            foreach (Object found in Object.FindObjectsOfType(typeof(GameObject)))
                ((GameObject)found).SendMessage(name, argument, DontRequireReceiver);
        }

        // --- Sound ---

        public static AudioSource PlaySound(AudioClip clip) { return PlaySoundAtVolume(clip, 1.0f); }

        // Plays the clip once on the audio source beside the scene's listener (made on the main or
        // first camera when the scene has none), without cutting off what that source plays.
        public static AudioSource PlaySoundAtVolume(AudioClip clip, float volume)
        {
            if (clip == null)
                return null;
            if (audioListener == null)
                audioListener = FindOrAddListener();
            if (audioListener == null)
                return null;
            GameObject holder = audioListener.GameObjectGetter();
            AudioSource source = holder.GetComponent<AudioSource>() ?? holder.AddComponentOfType<AudioSource>();
            source.PlayOneShot(clip, volume);
            return source;
        }

        // --- Colour symbols ---

        // The length of the colour symbol whose opening bracket is at index, 0 when none starts there.
        // A colour symbol pushes its colour (with the alpha of the colour below) onto the stack; a
        // pop symbol drops the last colour but never the first.
        public static int ParseColorSymbol(string text, int index, List<Color> stack)
        {
            if (index + 2 < text.Length && text[index + 1] == '-')
            {
                if (text[index + 2] != ']')
                    return 0;
                if (stack != null && stack.Count > 1)
                    stack.RemoveAt(stack.Count - 1);
                return 3;
            }
            if (index + 7 < text.Length && text[index + 7] == ']')
            {
                if (stack != null)
                {
                    Color pushed = ParseColor(text, index + 1);
                    pushed.a = stack[stack.Count - 1].a;
                    stack.Add(pushed);
                }
                return 8;
            }
            return 0;
        }

        public static string StripColorSymbols(string text)
        {
            if (text == null)
                return null;
            var stripped = new StringBuilder(text.Replace(EscapedBracket, PlainBracket));
            for (int i = 0; i < stripped.Length;)
            {
                int length = stripped[i] == '[' ? ParseColorSymbol(stripped.ToString(), i, null) : 0;
                if (length > 0)
                    stripped.Remove(i, length);
                else
                    ++i;
            }
            return stripped.ToString();
        }

        public static Color ParseColor(string text, int offset)
        {
            int red = (UIKitMath.HexDigitValue(text[offset]) << 4) | UIKitMath.HexDigitValue(text[offset + 1]);
            int green = (UIKitMath.HexDigitValue(text[offset + 2]) << 4) | UIKitMath.HexDigitValue(text[offset + 3]);
            int blue = (UIKitMath.HexDigitValue(text[offset + 4]) << 4) | UIKitMath.HexDigitValue(text[offset + 5]);
            return new Color(red * ByteToUnit, green * ByteToUnit, blue * ByteToUnit, 1.0f);
        }

        public static string EncodeColor(Color color)
        {
            int rgb = (UIKitMath.ColorToInt(color) >> 8) & 0xFFFFFF;
            return rgb.ToString("X6", System.Globalization.CultureInfo.InvariantCulture);
        }

        // --- Other ---

        public static int RandomRangeInclusive(int min, int max)
        {
            return min == max ? min : TarnuEngine.Random.RangeInt(min, max + 1);
        }

        // --- Helpers ---

        internal static UIWidget AddWidget(GameObject parent, Type widgetType)
        {
            int depth = CalculateNextDepth(parent);
            var widget = (UIWidget)AddChildScript(parent, widgetType);
            widget.SetDepth(depth);
            if (parent != null)
                Attach(parent, widget.GameObjectGetter(), new Vector3(100.0f, 100.0f, 1.0f));
            return widget;
        }

        static Component AddChildScript(GameObject parent, Type scriptType)
        {
            GameObject child = AddChild(parent);
            child.name = TypeDisplayName(scriptType);
            return child.AddComponentOfType(scriptType);
        }

        // Parents the child with a clean local pose and the parent's layer.
        static void Attach(GameObject parent, GameObject child, Vector3 scale)
        {
            Transform placed = child.transform;
            placed.parent = parent.transform;
            placed.LocalPositionSetter(Vector3.Zero);
            placed.LocalRotationSetter(Quaternion.IdentityGetter());
            placed.LocalScaleSetter(scale);
            child.layer = parent.layer;
        }

        static void DestroyChildren(Transform parent, bool immediate)
        {
            var children = new List<GameObject>();
            foreach (Transform child in parent)
                children.Add(child.GameObjectGetter());
            foreach (GameObject child in children)
            {
                if (immediate)
                    Object.DestroyImmediate(child, false);
                else
                    Object.Destroy(child, 0.0f);
            }
        }

        static AudioListener FindOrAddListener()
        {
            var found = Object.FindFirstObjectOfType(typeof(AudioListener)) as AudioListener;
            if (found != null)
                return found;
            Camera camera = Camera.main;
            if (camera == null)
            {
                Camera[] cameras = Camera.allCameras;
                camera = cameras.Length > 0 ? cameras[0] : null;
            }
            return camera != null ? camera.GameObjectGetter().AddComponentOfType<AudioListener>() : null;
        }
    }
}
