// The lower layers' way to the overlays: each request goes to the installed views, or, before the
// screens installed any (a batch run without the interface), is logged once and dropped.
using System;
using TarnuEngine;

namespace GameScripts.GameState
{
    public static class OverlayRequests
    {
        // The interface's root object, the usual parent of overlays.
        public const string InterfaceRoot = "UI Root";
        // The depth that asks a toast for its default depth.
        public const int NoDepth = -99999;

        static IOverlayViews views;
        static bool absenceLogged;

        public static void Install(IOverlayViews installed) { views = installed; }

        public static void ShowWait(float seconds, bool blocking) { if (Present()) views.ShowWait(seconds, blocking); }

        public static void HideWait() { if (Present()) views.HideWait(); }

        public static GameObject ShowToast(string text, GameObject parent, Action callback, int depth)
        {
            return Present() ? views.ShowToast(text, parent, callback, depth) : null;
        }

        public static GameObject ShowChoice(string text, GameObject parent, Action primary, Action secondary, int depth)
        {
            return Present() ? views.ShowChoice(text, parent, primary, secondary, depth) : null;
        }

        public static GameObject ShowMessage(string text, string title, GameObject parent, int depth)
        {
            return Present() ? views.ShowMessage(text, title, parent, depth) : null;
        }

        public static void SpawnRisingText(string prefabPath, GameObject parent, string text, Color color, Vector3 offset)
        {
            if (Present())
                views.SpawnRisingText(prefabPath, parent, text, color, offset);
        }

        public static GameObject ShowGuideDialog(string text, string title, string iconName, string actionText, int itemId,
                                                 GameObject parent, GameObject owner, string targetName)
        {
            return Present() ? views.ShowGuideDialog(text, title, iconName, actionText, itemId, parent, owner, targetName) : null;
        }

        public static bool ScreenIsFree() { return Present() && views.ScreenIsFree(); }

        public static bool OpenNoticePopup(string name, string prefabPath, string text, int first, int second)
        {
            return Present() && views.OpenNoticePopup(name, prefabPath, text, first, second);
        }

        public static bool OpenPlayerRequestPopup(string name, string prefabPath, string requesterName, long requesterId)
        {
            return Present() && views.OpenPlayerRequestPopup(name, prefabPath, requesterName, requesterId);
        }

        // Asked every few frames: without the screens' views neither is open, and nothing to log.
        public static bool GuideTalkOpen() { return views != null && views.GuideTalkOpen(); }

        public static bool RewardDialogOpen() { return views != null && views.RewardDialogOpen(); }

        // Asked on every back key: without the screens' views there is no window, and nothing to log.
        public static bool CloseTopWindow() { return views != null && views.CloseTopWindow(); }

        static bool Present()
        {
            if (views != null)
                return true;
            if (!absenceLogged)
                Debug.LogWarningMessage("An overlay was asked for before the screens installed their views; it is not shown");
            absenceLogged = true;
            return false;
        }
    }
}
