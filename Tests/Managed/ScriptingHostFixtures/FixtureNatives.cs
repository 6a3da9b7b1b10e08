// Internal calls and "__Internal" imports the native tests register and call.
using System;
using System.Runtime.CompilerServices;
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    public static class FixtureNatives
    {
        // which: 0 null reference (formatted), 1 null reference without message, 2 index out of
        // range, 3 security, 4 engine exception, 5 System.<class> by name, 6 namespace.class.
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int Raise(int which, string message);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern int RaiseLongMessage(int length);
        // Converts the wrapper to its engine object of the class id; raises when there is none.
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool ToObjectChecked(Object wrapper, int classID);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern bool Negate(bool value);
        [MethodImpl(MethodImplOptions.InternalCall)] public static extern void DeclaredButNotRegistered();

        [DllImport("__Internal")] public static extern int TarnuFixtureNativeAdd(int a, int b);

        public static string Catch(int which, string message)
        {
            try { Raise(which, message); return "no exception"; }
            catch (Exception e) { return e.GetType().FullName + "|" + e.Message; }
        }

        public static int CaughtMessageLength(int length)
        {
            try { RaiseLongMessage(length); return -1; }
            catch (Exception e) { return e.Message.Length; }
        }

        public static string CatchToObject(Object wrapper, int classID)
        {
            try { return ToObjectChecked(wrapper, classID) ? "object" : "null"; }
            catch (Exception e) { return e.GetType().FullName + "|" + e.Message; }
        }

        public static string CallUnregistered()
        {
            try { DeclaredButNotRegistered(); return "called"; }
            catch (Exception e) { return e.GetType().FullName; }
        }

        public static int AddThroughInternal(int a, int b) { return TarnuFixtureNativeAdd(a, b); }
        public static bool NegateThroughInternalCall(bool value) { return Negate(value); }
    }
}
