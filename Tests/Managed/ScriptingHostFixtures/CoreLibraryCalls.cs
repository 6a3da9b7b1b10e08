// The core library's internal calls that the engine adds to the runtime, declared under the names
// the runtime looks them up by, so that the native tests reach them.
using System.Runtime.CompilerServices;

namespace System
{
    public static class Environment
    {
        public static extern bool SocketSecurityEnabled { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public static extern string EmbeddingHostName { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }
}

namespace System.IO
{
    public static class TarnuLogWriter
    {
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void WriteStringToTarnuLog(string text);
    }
}
