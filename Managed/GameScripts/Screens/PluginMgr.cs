// The native plug-in manager: its start-up step, which runs once and records that it ran, the
// device services the scripts read through it, and the device's local notices (stored by id; a
// second push under an id replaces the first), which go to the native functions or to a store
// that tests install, and the device's vibration.
using System;
using System.Runtime.InteropServices;

namespace GameScripts.Screens
{
    public static class PluginMgr
    {
        public static bool started;

        [DllImport("__Internal")] static extern int machineName();

        public static void StartUp() { started = true; }

        [DllImport("__Internal", EntryPoint = "PushMsg")] static extern void NativePushMsg(int id, double time, string text);
        [DllImport("__Internal", EntryPoint = "CancelMsg")] static extern void NativeCancelMsg(int id);

        public static Action<int, double, string> pushMsg = NativePushMsg;
        public static Action<int> cancelMsg = NativeCancelMsg;

        // time: seconds of local time since the clock's epoch.
        public static void PushMsg(int id, double time, string text) { pushMsg(id, time, text); }

        public static void CancelMsg(int id) { cancelMsg(id); }

        // A desktop has no vibrator: a vibration does nothing unless a test installs a recorder.
        public static Action vibrate = delegate {};

        public static void Vibrate() { vibrate(); }

        // The device model's code: 1 to 19, 0 for a model the table does not know.
        public static int GetMachineName() { return machineName(); }
    }
}
