// The game's on-screen debug log: a text that grows newest first while the log is switched on.
namespace GameScripts.Helpers
{
    public static class DebugLogText
    {
        public const string Separator = "\n";

        public static bool enabled;
        public static string text = "";

        public static void Append(string line)
        {
            if (!enabled)
                return;
            text = text.Length == 0 ? line : line + Separator + text;
        }
    }
}
