// The managed base of every engine object: the instance id and the cached pointer to the native
// object, both written only by the engine. Equality and existence follow the native object: a
// wrapper whose native object was destroyed compares equal to null.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class Object
    {
        // Written by the engine only, which finds them by position: they must stay the first two.
        // The cached pointer is read by the accessors that hand it to their internal calls.
#pragma warning disable 169, 649
        int m_InstanceID;
        internal IntPtr m_CachedPtr;
#pragma warning restore 169, 649

        public Object() {}

        public override bool Equals(object other)
        {
            Object engineObject = other as Object;
            if (other != null && engineObject == null)
                return CompareObjectsHelper(this, null);
            return CompareObjectsHelper(this, engineObject);
        }

        public override int GetHashCode() { return m_InstanceID; }

        public int InstanceIdGetter() { return m_InstanceID; }

        // A wrapper whose native pointer is set has a live native object: the engine clears the pointer
        // when that object goes. Only wrappers without one (not loaded yet, or gone) ask the engine.
        // The pointer's bits are read directly: the runtime calls IntPtr's operators instead of
        // inlining them, and this runs for every comparison scripts make (x == null above all).
        static unsafe bool CompareObjectsHelper(Object a, Object b)
        {
            if (ReferenceEquals(a, null))
            {
                if (ReferenceEquals(b, null))
                    return true;
                fixed (IntPtr* bPointer = &b.m_CachedPtr)
                    return *(void**)bPointer == null && CompareBaseObjectsInternal(a, b);
            }
            bool aLive;
            fixed (IntPtr* aPointer = &a.m_CachedPtr)
                aLive = *(void**)aPointer != null;
            if (ReferenceEquals(b, null))
                return !aLive && CompareBaseObjectsInternal(a, b);
            bool bLive;
            fixed (IntPtr* bPointer = &b.m_CachedPtr)
                bLive = *(void**)bPointer != null;
            if (aLive && bLive)
                return a.m_InstanceID == b.m_InstanceID;
            return CompareBaseObjectsInternal(a, b);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern bool CompareBaseObjectsInternal(Object lhs, Object rhs);

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern Object Internal_CloneSingle(Object data);

        static Object InstantiateSingleAt(Object data, Vector3 position, Quaternion rotation)
        {
            return INTERNAL_CALL_Internal_InstantiateSingle(data, ref position, ref rotation);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern Object INTERNAL_CALL_Internal_InstantiateSingle(Object data, ref Vector3 pos, ref Quaternion rot);

        public static Object CloneAt(Object original, Vector3 position, Quaternion rotation)
        {
            RequireArgument(original, "The thing you want to instantiate is null.");
            return InstantiateSingleAt(original, position, rotation);
        }

        public static Object Clone(Object original)
        {
            RequireArgument(original, "The thing you want to clone is null.");
            return Internal_CloneSingle(original);
        }

        static void RequireArgument(object argument, string message)
        {
            if (argument == null)
                throw new ArgumentException(message);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Destroy(Object obj, float t);

        public static void DestroyNoDelay(Object obj) { Destroy(obj, 0.0f); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DestroyImmediate(Object obj, bool allowDestroyingAssets);

        public static void DestroyImmediateDefault(Object obj) { DestroyImmediate(obj, false); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DestroyObject(Object obj, float t);

        public static void DestroyObjectNoDelay(Object obj) { DestroyObject(obj, 0.0f); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfType(Type type);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindSceneObjectsOfType(Type type);

        public static Object FindFirstObjectOfType(Type type)
        {
            Object[] objects = FindObjectsOfType(type);
            return objects.Length > 0 ? objects[0] : null;
        }

        public extern string name
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public extern int hideFlags
        {
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DontDestroyOnLoad(Object target);

        [MethodImpl(MethodImplOptions.InternalCall)]
        public override extern string ToString();

        public static bool ExistsOperator(Object exists) { return !CompareObjectsHelper(exists, null); }
        public static bool EqualityOperator(Object x, Object y) { return CompareObjectsHelper(x, y); }
        public static bool InequalityOperator(Object x, Object y) { return !CompareObjectsHelper(x, y); }

        // A bound object against null, the comparison scripts make most, is told in the caller; the
        // rest goes to CompareObjectsHelper. ToPointer inlines where IntPtr's operator is a call.
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        static unsafe bool IsBoundAgainstNull(Object x, Object y) { return (object)y == null && (object)x != null && x.m_CachedPtr.ToPointer() != null; }

        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static implicit operator bool(Object exists) { return IsBoundAgainstNull(exists, null) || !CompareObjectsHelper(exists, null); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static bool operator ==(Object x, Object y) { return !IsBoundAgainstNull(x, y) && CompareObjectsHelper(x, y); }
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static bool operator !=(Object x, Object y) { return IsBoundAgainstNull(x, y) || !CompareObjectsHelper(x, y); }
    }
}
