// The native plug-in manager: its start-up step, which runs once and records that it ran, and the
// device services the scripts read through it.
using System.Runtime.InteropServices;

namespace GameScripts.Screens
{
    public static class PluginMgr
    {
        public static bool started;

        [DllImport("__Internal")] static extern int machineName();

        public static void StartUp() { started = true; }

        // The device model's code: 1 to 19, 0 for a model the table does not know.
        public static int GetMachineName() { return machineName(); }
    }
}
