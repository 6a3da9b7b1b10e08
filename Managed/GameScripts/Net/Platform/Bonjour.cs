// The channel's account service: starting its SDK, its member centre and logging out. Only channel
// 21's entries reach native code, and only where the engine's platform code is not 0 (the desktop
// editor); the other channels' entries keep their signatures and do nothing on this platform. The
// native functions are called through replaceable delegates, so tests record the calls.
using System;
using System.Runtime.InteropServices;
using TarnuEngine;

namespace GameScripts.Net
{
    public static class Bonjour
    {
        [DllImport("__Internal", EntryPoint = "PelloraSDKInit")] static extern void NativeSdkInit();
        [DllImport("__Internal", EntryPoint = "PelloraGameCenter")] static extern void NativeGameCenter();
        [DllImport("__Internal", EntryPoint = "PelloraLogOut")] static extern void NativeLogOut();

        public static Action sdkInit = NativeSdkInit;
        public static Action gameCenter = NativeGameCenter;
        public static Action logOut = NativeLogOut;

        static bool OnDevice { get { return Application.platform != 0; } }

        // Channel 21: the channel's sign-in screen (the sign-in screen, when no re-login is pending).
        public static void InitSdk()
        {
            if (OnDevice)
                sdkInit();
        }

        public static void ShowMemberCentre()
        {
            if (OnDevice)
                gameCenter();
        }

        public static void LogOut()
        {
            if (OnDevice)
                logOut();
        }

        public static void LoginChannel9() { }

        public static void LoginChannel16() { }

        public static void RelogChannel16() { }

        public static void LoginChannel101() { }

        public static void LogOutChannel16() { }

        public static void MemberCentreChannel16() { }

        public static void OpenCentreChannel9() { }

        public static void ConfigureChannel9(int appId, string firstText, bool flagA, int value, bool flagB, bool flagC, bool flagD,
                                             string secondText, bool flagE, bool flagF, bool flagG, bool flagH, string thirdText) { }
    }
}
