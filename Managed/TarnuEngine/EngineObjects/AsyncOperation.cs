// The handle of an engine asynchronous operation (level loads, authorization requests). It holds
// one reference to the engine's operation, released when the handle is collected; the rest of its
// members come with the resources subsystem.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The handle of an engine asynchronous operation (level loads, asset bundle loads, authorization requests); a coroutine that yields it resumes when it is done.</summary>
    public class AsyncOperation : CoroutineYield
    {
        // The engine's operation, written by the engine.
#pragma warning disable 649
        internal IntPtr m_Ptr;
#pragma warning restore 649

        protected AsyncOperation() {}

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void InternalDestroy();

        ~AsyncOperation() { InternalDestroy(); }
    }
}
