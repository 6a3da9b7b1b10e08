// A handle on a native record: equal handles point at the same record, and a handle whose record
// is gone (pointer zero) equals null.
namespace TarnuEngine
{
    public class NativeHandleReference
    {
        internal System.IntPtr m_Ptr;

        public NativeHandleReference() {}

        public override bool Equals(object other) { return this == (other as NativeHandleReference); }

        public override int GetHashCode() { return (int)m_Ptr; }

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

        public static bool operator !=(NativeHandleReference x, NativeHandleReference y) { return !(x == y); }

        public static implicit operator bool(NativeHandleReference exists) { return exists != null; }
    }
}
