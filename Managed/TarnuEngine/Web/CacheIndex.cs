// One entry of the download cache's index: the cached file's name, the bytes it takes and when it
// expires (seconds since 1970).
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    [StructLayout(LayoutKind.Sequential)]
    public struct CacheIndex
    {
        public string name;
        public int bytesUsed;
        public int expires;
    }
}
