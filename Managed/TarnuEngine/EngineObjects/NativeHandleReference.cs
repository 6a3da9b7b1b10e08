// A handle on a native record: equal handles point at the same record, and a handle whose record
// is gone (pointer zero) equals null.
namespace TarnuEngine
{
    /// <summary>A handle on a native record: equal handles point at the same record, and a handle whose record is gone (pointer zero) equals null.</summary>
    public class NativeHandleReference
    {
        internal System.IntPtr m_Ptr;

        /// <summary>Does nothing: the engine fills the handle.</summary>
        public NativeHandleReference() {}

        /// <summary>True when other is a handle on the same record, or when both records are gone.</summary>
        public override bool Equals(object other) { return this == (other as NativeHandleReference); }

        /// <summary>The record's address as a hash.</summary>
        public override int GetHashCode() { return (int)m_Ptr; }

        /// <summary>Whether x and y point at the same record (a handle whose record is gone equals null).</summary>
        public static bool operator ==(NativeHandleReference x, NativeHandleReference y)
        {
            object left = x, right = y;
            if (left == null && right == null)
                return true;
            if (right == null)
                return x.m_Ptr == System.IntPtr.Zero;
            if (left == null)
                return y.m_Ptr == System.IntPtr.Zero;
            return x.m_Ptr == y.m_Ptr;
        }

        /// <summary>Whether x and y point at different records (a handle whose record is gone equals null).</summary>
        public static bool operator !=(NativeHandleReference x, NativeHandleReference y) { return !(x == y); }

        /// <summary>Whether the handle is not null and its record is not gone.</summary>
        public static implicit operator bool(NativeHandleReference exists) { return exists != null; }
    }
}
