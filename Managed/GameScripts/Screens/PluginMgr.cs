// The native plug-in manager's start-up: runs once and records that it ran.
namespace GameScripts.Screens
{
    public static class PluginMgr
    {
        public static bool started;

        public static void StartUp() { started = true; }
    }
}
