// Messages to the engine log from scripts (level 0 message, 1 warning, anything else an error),
// and debug lines, which the player does not draw.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>Messages to the engine log from scripts (message, warning or error), and debug lines, which the player does not draw.</summary>
    public static class Debug
    {
        const string NullMessageText = "Null";

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_DrawLine(ref Vector3 start, ref Vector3 end, ref Color color, float duration, bool depthTest);

        /// <summary>Would draw a line from start to end in the colour; the player draws nothing.</summary>
        public static void DrawLineDefault(Vector3 start, Vector3 end, Color color)
        {
            INTERNAL_CALL_DrawLine(ref start, ref end, ref color, 0.0f, true);
        }

        /// <summary>Writes the message to the engine log: level 0 a message, 1 a warning, anything else an error, tied to the context object (may be null).</summary>
        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Internal_Log(int level, string message, Object context);

        /// <summary>Logs the message's ToString text ("Null" for null) as a message.</summary>
        public static void LogMessage(object message) { Internal_Log(0, message != null ? message.ToString() : NullMessageText, null); }

        /// <summary>Logs the message's ToString text ("Null" for null) as an error.</summary>
        public static void LogErrorMessage(object message) { Internal_Log(2, message != null ? message.ToString() : NullMessageText, null); }

        /// <summary>Logs the message's ToString text as an error tied to the context object; a null message raises NullReferenceException before anything is logged.</summary>
        public static void LogErrorWithContext(object message, Object context) { Internal_Log(2, message.ToString(), context); }
        /// <summary>Logs the message's ToString text as a warning; a null message raises NullReferenceException before anything is logged.</summary>
        public static void LogWarningMessage(object message) { Internal_Log(1, message.ToString(), null); }
        /// <summary>Logs the message's ToString text as a warning tied to the context object; a null message raises NullReferenceException before anything is logged.</summary>
        public static void LogWarningWithContext(object message, Object context) { Internal_Log(1, message.ToString(), context); }
    }
}
