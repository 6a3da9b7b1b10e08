// The handle that starting a coroutine returns; it holds the engine's coroutine record, released
// when the handle is collected.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The handle that starting a coroutine returns: a coroutine that yields it waits until that coroutine has finished.</summary>
    public sealed class Coroutine
    {
        // The engine's record, written by the engine.
#pragma warning disable 169
        IntPtr m_Ptr;
#pragma warning restore 169

        Coroutine() {}

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void ReleaseCoroutine();

        ~Coroutine() { ReleaseCoroutine(); }
    }
}
