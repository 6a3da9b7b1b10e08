// An event of a clip as the script method it calls receives it: a handle on the native record,
// valid during that call only. A record the object owns is released by the finalizer.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>An event of a clip as the script method it calls receives it: a handle on the native event record, valid during that call only.</summary>
    public sealed class AnimationEvent
    {
        internal System.IntPtr m_Ptr;
        internal int m_OwnsRecord;

        AnimationEvent() {}

        ~AnimationEvent()
        {
            if (m_OwnsRecord != 0)
                Destroy();
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void Destroy();
    }
}
