// A colour gradient held in a native record of colour and alpha keys, created by the constructor
// and freed by the finalizer. The engine reads the record by position (the first field).
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A colour gradient held in a native record of colour and alpha keys.</summary>
    public sealed class Gradient
    {
        internal IntPtr m_Ptr;

        /// <summary>Makes an empty gradient with its native record.</summary>
        public Gradient() { Init(); }

        /// <summary>Frees the native record.</summary>
        ~Gradient() { Cleanup(); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Init();

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Cleanup();
    }
}
