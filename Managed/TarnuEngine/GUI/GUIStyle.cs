// How a GUI control looks: the managed face of a native style record, created by the constructor
// and freed by the finalizer. The engine reads the record by position (the first field) when a
// script field of this type is serialized.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class GUIStyle
    {
        internal IntPtr m_Ptr;

        public GUIStyle() { Init(); }

        ~GUIStyle() { Cleanup(); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Init();

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Cleanup();

        public extern string name
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public override string ToString()
        {
            return TextFormatHelper.Format("GUIStyle '{0}'", name);
        }
    }
}
