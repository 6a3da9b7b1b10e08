// The platform's on-screen keyboard: opened with a text, read while typing, done when the user
// finishes. The native keyboard record's pointer is the first field.
using System;
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The arguments of the on-screen keyboard's creation, as the native side reads them (flags as 1 or 0).</summary>
    public struct TouchScreenKeyboard_InternalConstructorHelperArguments
    {
        /// <summary>The text the keyboard starts with.</summary>
        public string text;
        /// <summary>The text shown while the field is empty.</summary>
        public string textPlaceholder;
        /// <summary>The keyboard type (0 the default).</summary>
        public uint keyboardType;
        /// <summary>1 for autocorrection, else 0.</summary>
        public uint autocorrection;
        /// <summary>1 for a keyboard of several lines, else 0.</summary>
        public uint multiline;
        /// <summary>1 for a secure (password) field, else 0.</summary>
        public uint secure;
        /// <summary>1 for an alert keyboard, else 0.</summary>
        public uint alert;
    }

    /// <summary>The platform's on-screen keyboard: opened with a text, read while the user types, done when the user finishes; its native record is freed when the object is collected.</summary>
    public sealed class TouchScreenKeyboard
    {
        internal IntPtr m_Ptr;

        /// <summary>Opens the on-screen keyboard with the text, keyboard type (0 the default), options and placeholder text.</summary>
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

        /// <summary>Opens the on-screen keyboard with the text, keyboard type, options and placeholder text.</summary>
        public static TouchScreenKeyboard OpenKeyboard(string text, int keyboardType, bool autocorrection, bool multiline, bool secure, bool alert, string placeholder)
        {
            return new TouchScreenKeyboard(text, keyboardType, autocorrection, multiline, secure, alert, placeholder);
        }
        /// <summary>Opens the on-screen keyboard with the text, keyboard type and options; no alert, no placeholder.</summary>
        public static TouchScreenKeyboard OpenKeyboard(string text, int keyboardType, bool autocorrection, bool multiline, bool secure)
        {
            return OpenKeyboard(text, keyboardType, autocorrection, multiline, secure, false, "");
        }
        /// <summary>Opens the default on-screen keyboard with the text: autocorrection on, one line, not secure.</summary>
        public static TouchScreenKeyboard OpenKeyboard(string text) { return OpenKeyboard(text, 0, true, false, false, false, ""); }

        [MethodImpl(MethodImplOptions.InternalCall)]
        extern void TouchScreenKeyboard_InternalConstructorHelper(TouchScreenKeyboard_InternalConstructorHelperArguments arguments);
        /// <summary>Frees the native keyboard record; the finalizer calls it.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void Destroy();
        /// <summary>The text typed so far ("" when the native keyboard could not be made).</summary>
        public extern string text { [MethodImpl(MethodImplOptions.InternalCall)] get; }
        /// <summary>Shows (true) or hides (false) the keyboard.</summary>
        public extern bool active { [MethodImpl(MethodImplOptions.InternalCall)] set; }
        /// <summary>Whether the user finished the input (false when the native keyboard could not be made).</summary>
        public extern bool done { [MethodImpl(MethodImplOptions.InternalCall)] get; }
    }

    /// <summary>The older on-screen keyboard class: only the release of its native record remains.</summary>
    public class iPhoneKeyboard
    {
        internal IntPtr m_Ptr;

        // The finalizer fills the runtime's Finalize slot.
        ~iPhoneKeyboard() { Destroy(); }

        [MethodImpl(MethodImplOptions.InternalCall)] extern void Destroy();
    }
}
