// Classes whose fields the script-field tests serialize. Instances are made by the engine without
// constructors; Fill sets recognisable values and Describe prints every serialized field.
using System;
using System.Collections.Generic;
using TarnuEngine;

namespace ScriptFieldFixtures
{
    public enum ByteKind : byte { None, Some = 7 }
    public enum IntKind { Zero, Large = 100000 }
    public enum WideKind : ulong { Small, Huge = 0xFFFFFFFFFFFF }

    public class BoolThenInt : MonoBehaviour
    {
        public bool flag;
        public int number;
    }

    public class BoolArray : MonoBehaviour
    {
        public bool[] flags;
    }

    public class IntThenDouble : MonoBehaviour
    {
        public int number;
        public double precise;
    }

    // The same field layout as IntThenDouble under another class.
    public class IntThenDoubleTwin : MonoBehaviour
    {
        public int number;
        public double precise;
    }

    public class Selection : MonoBehaviour
    {
        public int visible;
        float hidden;
        [SerializeField] float kept;
        public static int shared;
        public readonly int fixedValue;
        [NonSerialized] public int skipped;
        public const int Constant = 3;
        protected int family;
        internal int assembly;
        protected internal int either;
        [SerializeField] public static int attributedStatic;
        [HideInInspector] public int hiddenInInspector;
    }

    [SerializePrivateVariables]
    public class AllPrivate : MonoBehaviour
    {
        float first;
        float second;
        static float notThis;
    }

    public class BaseFields : MonoBehaviour
    {
        public int baseValue;
    }

    public class DerivedFields : BaseFields
    {
        public int derivedValue;
    }

    [Serializable]
    public class Inner
    {
        public int value = 41;
        public string label;
        public static int constructed;
        public Inner() { constructed++; }
    }

    [Serializable]
    public class SelfNested
    {
        public int value;
        public SelfNested self;
    }

    public class NotSerializable
    {
        public int value;
    }

    public struct ScriptStruct
    {
        public int value;
    }

    public class Mixed : MonoBehaviour
    {
        public bool flag;
        public byte small;
        public int number;
        public float ratio;
        public double precise;
        public string text;
        public string missingText;
        public ByteKind byteKind;
        public IntKind intKind;
        public Vector2 point2;
        public Vector3 point3;
        public Vector4 point4;
        public Rect area;
        public Quaternion rotation;
        public Matrix4x4 matrix;
        public Bounds box;
        public Color color;
        public Color32 color32;
        public LayerMask mask;
        public Transform target;
        public Inner inner;
        public SelfNested selfNested;
        public NotSerializable plain;
        public ScriptStruct structValue;
        public Action callback;
        public int[] ints;
        public float[] floats;
        public byte[] bytes;
        public string[] texts;
        public Vector3[] points;
        public Color32[] colors;
        public IntKind[] kinds;
        public Transform[] targets;
        public List<int> intList;
        public List<string> names;
        public Inner[] inners;
        public List<Inner> innerList;
        public double[] doubles;
        public Bounds[] boxes;
        public Dictionary<int, int> table;
        public RectOffset offset;
        public AnimationCurve curve;
        public Gradient gradient;
        public GUIStyle style;
        public RectOffset[] offsets;
        public GUIStyle[] styles;

        public void Fill(Transform transform)
        {
            flag = true; small = 200; number = -12345; ratio = 0.25f; precise = Math.PI;
            text = "héllo"; missingText = null; byteKind = ByteKind.Some; intKind = IntKind.Large;
            point2 = new Vector2(1, 2); point3 = new Vector3(3, 4, 5); point4 = new Vector4(6, 7, 8, 9);
            area = new Rect(10, 11, 12, 13); rotation = new Quaternion(0.5f, 0.5f, 0.5f, 0.5f);
            matrix.m00 = 1; matrix.m03 = 17;
            box = new Bounds(new Vector3(1, 1, 1), new Vector3(4, 4, 4));
            color = new Color(0.1f, 0.2f, 0.3f, 0.4f); color32 = new Color32(1, 2, 3, 4);
            mask = 0x55; target = transform;
            inner = new Inner(); inner.value = 5; inner.label = "inner";
            selfNested = new SelfNested(); selfNested.value = 9;
            plain = new NotSerializable(); plain.value = 3; structValue.value = 4;
            ints = new int[] { 1, 2, 3 }; floats = new float[] { 1.5f }; bytes = new byte[] { 9, 8, 7, 6, 5 };
            texts = new string[] { "a", null, "ccc" }; points = new Vector3[] { new Vector3(1, 2, 3) };
            colors = new Color32[] { new Color32(5, 6, 7, 8) }; kinds = new IntKind[] { IntKind.Large, IntKind.Zero };
            targets = new Transform[] { transform, null };
            intList = new List<int>(8); intList.Add(4); intList.Add(5); intList.Add(6);
            names = new List<string>(); names.Add("n1");
            inners = new Inner[] { new Inner(), null };
            innerList = new List<Inner>(); innerList.Add(new Inner());
            doubles = new double[] { 1.0 }; boxes = new Bounds[1]; table = new Dictionary<int, int>();
            offset = new RectOffset(); offset.left = 1; offset.right = 2; offset.top = 3; offset.bottom = 4;
            curve = new AnimationCurve(new Keyframe(2, 20), new Keyframe(1, 10, 0.5f, -0.5f));
            gradient = new Gradient();
            style = new GUIStyle(); style.name = "styled";
            RectOffset second = new RectOffset(); second.bottom = 8;
            offsets = new RectOffset[] { second, null };
            GUIStyle element = new GUIStyle(); element.name = "element";
            styles = new GUIStyle[] { element };
        }

        static string Join<T>(IEnumerable<T> values)
        {
            if (values == null)
                return "null";
            List<string> parts = new List<string>();
            foreach (T value in values)
                parts.Add(value == null ? "null" : value.ToString());
            return "[" + string.Join(",", parts.ToArray()) + "]";
        }

        static string V(params float[] values)
        {
            List<string> parts = new List<string>();
            foreach (float v in values) parts.Add(v.ToString("R"));
            return "(" + string.Join(",", parts.ToArray()) + ")";
        }

        static string OffsetText(RectOffset o) { return o == null ? "null" : o.left + "/" + o.right + "/" + o.top + "/" + o.bottom; }

        public string Describe()
        {
            List<string> parts = new List<string>();
            parts.Add(flag + " " + small + " " + number + " " + ratio + " " + precise.ToString("R") + " " + text + " " + (missingText == null ? "null" : "'" + missingText + "'"));
            parts.Add(byteKind + " " + intKind + " " + V(point2.x, point2.y) + V(point3.x, point3.y, point3.z) + V(point4.x, point4.y, point4.z, point4.w)
                      + V(area.XGetter(), area.YGetter(), area.WidthGetter(), area.HeightGetter()) + V(rotation.x, rotation.y, rotation.z, rotation.w));
            Vector3 c = box.CentreGetter(), e = box.ExtentsGetter();
            parts.Add(V(matrix.m03, matrix.m00, matrix.m11) + V(c.x, c.y, c.z, e.x, e.y, e.z) + V(color.r, color.g, color.b, color.a)
                      + V(color32.r, color32.g, color32.b, color32.a) + " " + mask.ValueGetter());
            parts.Add("target=" + (target == null ? "null" : target.InstanceIdGetter().ToString()));
            parts.Add("inner=" + (inner == null ? "null" : inner.value + ":" + inner.label) + " self=" + (selfNested == null ? "null" : selfNested.value + ":" + (selfNested.self == null ? "null" : "set")));
            List<string> pointTexts = new List<string>();
            if (points != null)
                foreach (Vector3 p in points) pointTexts.Add(V(p.x, p.y, p.z));
            List<string> colorTexts = new List<string>();
            if (colors != null)
                foreach (Color32 k in colors) colorTexts.Add(V(k.r, k.g, k.b, k.a));
            parts.Add(Join(ints) + Join(floats) + Join(bytes) + Join(texts) + Join(pointTexts) + Join(colorTexts) + Join(kinds));
            List<string> ids = new List<string>();
            if (targets != null)
                foreach (Transform t in targets) ids.Add(t == null ? "null" : t.InstanceIdGetter().ToString());
            parts.Add("targets=" + Join(ids) + " intList=" + Join(intList) + " names=" + Join(names));
            List<string> innerTexts = new List<string>();
            if (inners != null)
                foreach (Inner i in inners) innerTexts.Add(i == null ? "null" : i.value + ":" + i.label);
            if (innerList != null)
                foreach (Inner i in innerList) innerTexts.Add(i == null ? "null" : "L" + i.value);
            parts.Add("inners=" + Join(innerTexts));
            parts.Add("offset=" + OffsetText(offset) + " style=" + (style == null ? "null" : style.name));
            List<string> keyTexts = new List<string>();
            if (curve != null)
                foreach (Keyframe k in curve.KeysGetter()) keyTexts.Add(V(k.TimeGetter(), k.ValueGetter(), k.InSlopeGetter()));
            parts.Add("curve=" + Join(keyTexts));
            List<string> offsetTexts = new List<string>();
            if (offsets != null)
                foreach (RectOffset o in offsets) offsetTexts.Add(OffsetText(o));
            List<string> styleNames = new List<string>();
            if (styles != null)
                foreach (GUIStyle s in styles) styleNames.Add(s == null ? "null" : s.name);
            parts.Add("offsets=" + Join(offsetTexts) + " styles=" + Join(styleNames));
            return string.Join("\n", parts.ToArray());
        }

        public int IntListCapacity() { return intList.Capacity; }
    }

    [Serializable] public class Level1 { public int value = 1; public Level2 next; public int after = 1; }
    [Serializable] public class Level2 { public int value = 2; public Level3 next; public int after = 2; }
    [Serializable] public class Level3 { public int value = 3; public Level4 next; public int after = 3; }
    [Serializable] public class Level4 { public int value = 4; public Level5 next; public int after = 4; }
    [Serializable] public class Level5 { public int value = 5; public Level6 next; public int after = 5; }
    [Serializable] public class Level6 { public int value = 6; public Level7 next; public int after = 6; }
    [Serializable] public class Level7 { public int value = 7; public Level8 next; public int after = 7; }
    [Serializable] public class Level8 { public int value = 8; public Level9 next; public int after = 8; }
    [Serializable] public class Level9 { public int value = 9; public Level10 next; public int after = 9; }
    [Serializable] public class Level10 { public int value = 10; }

    public class DeepChain : MonoBehaviour
    {
        public Level1 first;
    }

    public class WideEnums : MonoBehaviour
    {
        public WideKind wide;
        public WideKind[] wides;
        public int last;
    }

    public class StyleHolder : MonoBehaviour
    {
        public GUIStyle style;
    }

    // Holders of managed references for the liveness walk.
    public class AssetHolder : MonoBehaviour
    {
        public Node chain;

        // A waiting coroutine whose state holds the object.
        public System.Collections.IEnumerator Hold(object held)
        {
            while (held != null)
                yield return null;
        }
    }

    public class Node
    {
        public Node next;
        public object payload;
    }

    public struct Holder
    {
        public object held;
        public int count;
    }

    public static class Roots
    {
        public static object held;
        public static Holder inStruct;
        public static Node[] many;

        public static void Clear() { held = null; inStruct = new Holder(); many = null; }
    }

    // Statics outside the script classes' own: a generic instantiation's, a core-library
    // collection's contents, and the core library's own (the console's writer, set by a script).
    public static class GenericBox<T>
    {
        public static T held;
    }

    public class AssetWriter : System.IO.TextWriter
    {
        public object asset;
        public override System.Text.Encoding Encoding { get { return System.Text.Encoding.UTF8; } }
    }

    public static class OtherRoots
    {
        static Dictionary<string, List<TarnuEngine.Object>> byName;
        static System.IO.TextWriter previousOut;

        public static void HoldInGeneric(TarnuEngine.Object asset) { GenericBox<TarnuEngine.Object>.held = asset; }
        public static void ReleaseGeneric() { GenericBox<TarnuEngine.Object>.held = null; }
        public static void HoldInCoreCollection(TarnuEngine.Object asset)
        {
            byName = new Dictionary<string, List<TarnuEngine.Object>> { { "asset", new List<TarnuEngine.Object> { asset } } };
        }
        public static void ReleaseCoreCollection() { byName = null; }
        public static void HoldInConsole(TarnuEngine.Object asset)
        {
            previousOut = Console.Out;
            Console.SetOut(new AssetWriter { asset = asset });
        }
        public static void ReleaseConsole()
        {
            Console.SetOut(previousOut);
            previousOut = null;
        }
    }
}
