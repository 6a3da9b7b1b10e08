// The animator component; of it only the hash of parameter and state names is bound.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The animator component; of it only the hash of parameter and state names is bound.</summary>
    public sealed class Animator : Behaviour
    {
        Animator() {}

        /// <summary>The hash by which states, tags and transitions are named: the CRC-32 of the name (0 for null and for the empty name).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern int StringToHash(string name);
    }
}
