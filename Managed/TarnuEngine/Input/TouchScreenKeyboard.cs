// The platform's on-screen keyboard: opened with a text, read while typing, done when the user
// finishes. The native keyboard record's pointer is the first field.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public struct TouchScreenKeyboard_InternalConstructorHelperArguments
    {
        public string text;
        public string textPlaceholder;
        public uint keyboardType;
        public uint autocorrection;
        public uint multiline;
        public uint secure;
        public uint alert;
    }

    public sealed class TouchScreenKeyboard
    {
        internal IntPtr m_Ptr;

        public TouchScreenKeyboard(string text, int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, string placeholder)
        {
            TouchScreenKeyboard_InternalConstructorHelperArguments arguments = new TouchScreenKeyboard_InternalConstructorHelperArguments();
            arguments.text = text;
            arguments.keyboardType = Convert.ToUInt32((object)keyboardType);
            arguments.autocorrection = autocorrection ? 1u : 0u;
            arguments.multiline = multiline ? 1u : 0u;
            arguments.secure = secure ? 1u : 0u;
            arguments.alert = alert ? 1u : 0u;
            arguments.textPlaceholder = placeholder;
            TouchScreenKeyboard_InternalConstructorHelper(arguments);
        }

        ~TouchScreenKeyboard() { Destroy(); }

        public static TouchScreenKeyboard OpenKeyboard(string text, int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, string placeholder)
        {
            return new TouchScreenKeyboard(text, keyboardType, autocorrection, multiline, secure, alert, placeholder);
        }
        public static TouchScreenKeyboard OpenKeyboard(string text, int keyboardType, bool autocorrection, bool multiline, bool secure)
        {
            return OpenKeyboard(text, keyboardType, autocorrection, multiline, secure, false, "");
        }
        public static TouchScreenKeyboard OpenKeyboard(string text) { return OpenKeyboard(text, 0, true, false, false, false, ""); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void TouchScreenKeyboard_InternalConstructorHelper(TouchScreenKeyboard_InternalConstructorHelperArguments arguments);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Destroy();
        public extern string text { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        public extern bool active { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        public extern bool done { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }

    // The older on-screen keyboard class: only the release of its native record remains.
    public class iPhoneKeyboard
    {
        internal IntPtr m_Ptr;

        // The finalizer fills the runtime's Finalize slot.
        ~iPhoneKeyboard() { Destroy(); }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void Destroy();
    }
}
