// A key-framed curve held in a native record, created by the constructors and freed by the
// finalizer. The engine reads the record by position (the first field) when a script field of
// this type is serialized.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class AnimationCurve
    {
        internal System.IntPtr m_Ptr;

        public AnimationCurve(params Keyframe[] keys) { Init(keys); }

        public AnimationCurve() { Init(null); }

        ~AnimationCurve() { Cleanup(); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Init(Keyframe[] keys);

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Cleanup();

        public Keyframe[] KeysGetter() { return GetKeys(); }

        public void KeysSetter(Keyframe[] keys) { SetKeys(keys); }

        // A new array of copies of the keys.
        [MethodImpl(MethodImplOptions.InternalCall)]
        extern Keyframe[] GetKeys();

        // Replaces the keys, sorted by time.
        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void SetKeys(Keyframe[] keys);

        public extern int length
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
        }
    }
}
