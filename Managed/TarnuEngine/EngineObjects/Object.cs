// The managed base of every engine object: the instance id and the cached pointer to the native
// object, both written only by the engine. Equality and existence follow the native object: a
// wrapper whose native object was destroyed compares equal to null.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The base of every engine object (game objects, components, assets): its instance id, name and the copying, destruction and finding of objects. An object whose native object was destroyed compares equal to null.</summary>
    public class Object
    {
        // Written by the engine only, which finds them by position: they must stay the first two.
        // The cached pointer is read by the accessors that hand it to their internal calls.
#pragma warning disable 169, 649
        int m_InstanceID;
        internal IntPtr m_CachedPtr;
#pragma warning restore 169, 649

        /// <summary>Does nothing: engine objects are made by the engine or by their own constructors.</summary>
        public Object() {}

        /// <summary>True when other is the same engine object (the same instance id), or when both are destroyed or null; an object of another type counts as null.</summary>
        public override bool Equals(object other)
        {
            Object engineObject = other as Object;
            if (other != null && engineObject == null)
                return CompareObjectsHelper(this, null);
            return CompareObjectsHelper(this, engineObject);
        }

        /// <summary>The instance id.</summary>
        public override int GetHashCode() { return m_InstanceID; }

        /// <summary>The object's instance id: unique among the loaded objects, kept after the object is destroyed.</summary>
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

        /// <summary>A copy of the original (for a game object or component, its whole hierarchy) placed at the position and rotation; a null original raises ArgumentException.</summary>
        public static Object CloneAt(Object original, Vector3 position, Quaternion rotation)
        {
            RequireArgument(original, "The thing you want to instantiate is null.");
            return InstantiateSingleAt(original, position, rotation);
        }

        /// <summary>A copy of the original (for a game object or component, its whole hierarchy); a null original raises ArgumentException.</summary>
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

        /// <summary>Destroys the object after t seconds (a game object with its hierarchy); with 0 or less a behaviour, or the behaviours of a game object and its children, are disabled at once and the object goes later in this frame.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Destroy(Object obj, float t);

        /// <summary>Destroys the object later in this frame; a behaviour, or the behaviours of a game object and its children, are disabled at once.</summary>
        public static void DestroyNoDelay(Object obj) { Destroy(obj, 0.0f); }

        /// <summary>Destroys the object at once (a game object with its hierarchy); the flag is not used.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DestroyImmediate(Object obj, bool allowDestroyingAssets);

        /// <summary>Destroys the object at once (a game object with its hierarchy).</summary>
        public static void DestroyImmediateDefault(Object obj) { DestroyImmediate(obj, false); }

        /// <summary>The same as Destroy: destroys the object after t seconds.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DestroyObject(Object obj, float t);

        /// <summary>The same as Destroy without delay: destroys the object later in this frame.</summary>
        public static void DestroyObjectNoDelay(Object obj) { DestroyObject(obj, 0.0f); }

        /// <summary>The loaded objects of the type, in instance-id order, without hidden, persistent and inactive ones.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindObjectsOfType(Type type);

        /// <summary>The same list as FindObjectsOfType.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern Object[] FindSceneObjectsOfType(Type type);

        /// <summary>The first loaded object of the type (as FindObjectsOfType lists them), or null.</summary>
        public static Object FindFirstObjectOfType(Type type)
        {
            Object[] objects = FindObjectsOfType(type);
            return objects.Length > 0 ? objects[0] : null;
        }

        /// <summary>The object's name.</summary>
        public extern string name
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The object's hide flags.</summary>
        public extern int hideFlags
        {
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>Keeps the object (and, for a game object, its hierarchy) when the next level loads.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void DontDestroyOnLoad(Object target);

        /// <summary>The object's name and the name of its type.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public override extern string ToString();

        /// <summary>Whether the object is live: not null and its native object not destroyed.</summary>
        public static bool ExistsOperator(Object exists) { return !CompareObjectsHelper(exists, null); }
        /// <summary>Whether x and y are the same engine object, or both are null or destroyed.</summary>
        public static bool EqualityOperator(Object x, Object y) { return CompareObjectsHelper(x, y); }
        /// <summary>Whether x and y are not the same engine object (a destroyed object equals null).</summary>
        public static bool InequalityOperator(Object x, Object y) { return !CompareObjectsHelper(x, y); }

        // A bound object against null, the comparison scripts make most, is told in the caller; the
        // rest goes to CompareObjectsHelper. ToPointer inlines where IntPtr's operator is a call.
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        static unsafe bool IsBoundAgainstNull(Object x, Object y) { return (object)y == null && (object)x != null && x.m_CachedPtr.ToPointer() != null; }

        /// <summary>Whether the object is live: not null and its native object not destroyed.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static implicit operator bool(Object exists) { return IsBoundAgainstNull(exists, null) || !CompareObjectsHelper(exists, null); }
        /// <summary>Whether x and y are the same engine object, or both are null or destroyed.</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static bool operator ==(Object x, Object y) { return !IsBoundAgainstNull(x, y) && CompareObjectsHelper(x, y); }
        /// <summary>Whether x and y are not the same engine object (a destroyed object equals null).</summary>
        [MethodImpl(MethodImplOptions.AggressiveInlining)]
        public static bool operator !=(Object x, Object y) { return IsBoundAgainstNull(x, y) || !CompareObjectsHelper(x, y); }
    }
}
