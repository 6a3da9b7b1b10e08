// A component that can be enabled and disabled.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A component that can be enabled and disabled.</summary>
    public class Behaviour : Component
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public Behaviour() {}

        /// <summary>Whether the behaviour is enabled: a disabled behaviour receives no Update and no OnGUI.</summary>
        public extern bool enabled
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }
    }
}
