// One entry of the download cache's index: the cached file's name, the bytes it takes and when it
// expires (seconds since 1970).
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>One entry of the download cache's index.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct CacheIndex
    {
        /// <summary>The cached file's name.</summary>
        public string name;
        /// <summary>The bytes the cached file takes.</summary>
        public int bytesUsed;
        /// <summary>When the cached file expires, in seconds since 1970.</summary>
        public int expires;
    }
}
