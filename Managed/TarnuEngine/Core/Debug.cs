// Messages to the engine log from scripts (level 0 message, 1 warning, anything else an error),
// and debug lines, which the player does not draw.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public static class Debug
    {
        const string NullMessageText = "Null";

        [MethodImpl(MethodImplOptions.InternalCall)]
        static extern void INTERNAL_CALL_DrawLine(ref Vector3 start, ref Vector3 end, ref Color color, float duration, bool depthTest);

        public static void DrawLineDefault(Vector3 start, Vector3 end, Color color)
        {
            INTERNAL_CALL_DrawLine(ref start, ref end, ref color, 0.0f, true);
        }

        [MethodImpl(MethodImplOptions.InternalCall)]
        public static extern void Internal_Log(int level, string message, Object context);

        public static void LogMessage(object message) { Internal_Log(0, message != null ? message.ToString() : NullMessageText, null); }

        public static void LogErrorMessage(object message) { Internal_Log(2, message != null ? message.ToString() : NullMessageText, null); }

        // These three raise NullReferenceException for a null message, before anything is logged.
        public static void LogErrorWithContext(object message, Object context) { Internal_Log(2, message.ToString(), context); }
        public static void LogWarningMessage(object message) { Internal_Log(1, message.ToString(), null); }
        public static void LogWarningWithContext(object message, Object context) { Internal_Log(1, message.ToString(), context); }
    }
}
