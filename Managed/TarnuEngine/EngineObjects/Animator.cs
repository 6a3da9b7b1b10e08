// The animator component; of it only the hash of parameter and state names is bound.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public sealed class Animator : Behaviour
    {
        Animator() {}

        // The CRC-32 of the name; 0 for null and for the empty name.
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int StringToHash(string name);
    }
}
