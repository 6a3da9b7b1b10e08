// A key-framed curve held in a native record, created by the constructors and released by the
// finalizer. The engine reads the record by position (the first field) when a script field of
// this type is serialized.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A curve of keyframes held in a native record that this object owns; scripts evaluate it at a time.</summary>
    public sealed class AnimationCurve
    {
        internal System.IntPtr m_Ptr;

        /// <summary>Makes a curve from the keys (copied into the native record).</summary>
        public AnimationCurve(params Keyframe[] keys) { Init(keys); }

        /// <summary>Makes a curve without keys; both wrap modes start at 2.</summary>
        public AnimationCurve() { Init(null); }

        /// <summary>Frees the native curve.</summary>
        ~AnimationCurve() { Cleanup(); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Init(Keyframe[] keys);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Cleanup();

        /// <summary>The curve's value at the time, honouring the wrap modes before the first and after the last key.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern float Evaluate(float time);

        /// <summary>A new array with copies of the keys; changing it does not change the curve until the keys are set.</summary>
        public Keyframe[] KeysGetter() { return GetKeys(); }

        /// <summary>Replaces all keys of the curve with copies of the array's.</summary>
        public void KeysSetter(Keyframe[] keys) { SetKeys(keys); }

        /// <summary>Adds a key with smoothed tangents; its index, or -1 when a key already has that time.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern int AddKey(float time, float value);

        /// <summary>Adds a copy of the key; its index, or -1 when a key already has that time.</summary>
        public int AddKey(Keyframe key) { return AddKeyInternal(key); }

        int AddKeyInternal(Keyframe key) { return INTERNAL_CALL_AddKey_Internal(this, ref key); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int INTERNAL_CALL_AddKey_Internal(AnimationCurve self, ref Keyframe key);

        /// <summary>Replaces the key at the index and keeps the keys sorted; the key's new index, or -1. An index outside the keys raises IndexOutOfRangeException.</summary>
        public int MoveKey(int index, Keyframe key) { return INTERNAL_CALL_MoveKey(this, index, ref key); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern int INTERNAL_CALL_MoveKey(AnimationCurve self, int index, ref Keyframe key);

        /// <summary>Removes the key at the index; an index outside the keys raises IndexOutOfRangeException.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void RemoveKey(int index);

        /// <summary>A copy of the key at the index; an index outside the keys raises IndexOutOfRangeException.</summary>
        public Keyframe KeyAt(int index) { return GetKey_Internal(index); }

        /// <summary>The number of keys.</summary>
        public extern int length
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }

        // Replaces the keys, sorted by time.
        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void SetKeys(Keyframe[] keys);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Keyframe GetKey_Internal(int index);

        // A new array of copies of the keys.
        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Keyframe[] GetKeys();

        /// <summary>Smooths the in and out tangents of the key at the index by the weight.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public extern void SmoothTangents(int index, float weight);

        /// <summary>A two-key line from (timeStart, valueStart) to (timeEnd, valueEnd), its slope as the inner tangents.</summary>
        public static AnimationCurve StraightLine(float timeStart, float valueStart, float timeEnd, float valueEnd)
        {
            float tangent = (valueEnd - valueStart) / (timeEnd - timeStart);
            Keyframe[] keys = { new Keyframe(timeStart, valueStart, 0.0f, tangent), new Keyframe(timeEnd, valueEnd, tangent, 0.0f) };
            return new AnimationCurve(keys);
        }

        /// <summary>An ease between two keys with flat tangents at both ends.</summary>
        public static AnimationCurve FlatEnds(float timeStart, float valueStart, float timeEnd, float valueEnd)
        {
            Keyframe[] keys = { new Keyframe(timeStart, valueStart, 0.0f, 0.0f), new Keyframe(timeEnd, valueEnd, 0.0f, 0.0f) };
            return new AnimationCurve(keys);
        }

        /// <summary>The engine's wrap-mode code used before the first key (2 for a new curve).</summary>
        public extern int preWrapMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The engine's wrap-mode code used after the last key (2 for a new curve).</summary>
        public extern int postWrapMode
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
