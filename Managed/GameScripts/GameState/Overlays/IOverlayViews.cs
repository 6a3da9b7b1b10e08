// The overlays that the network, state and data code asks the screens to show: the waiting mask,
// toasts, message boxes, rising texts, the guide's dialog and the free-screen popups. The screens implement it and install
// it at start (OverlayRequests.Install), so the lower layers never name a screen.
using System;
using TarnuEngine;

namespace GameScripts.GameState
{
    public interface IOverlayViews
    {
        void ShowWait(float seconds, bool blocking);
        void HideWait();
        // One centred button with the callback; hides the waiting mask.
        GameObject ShowToast(string text, GameObject parent, Action callback, int depth);
        // Both buttons: primary is the right one's callback, secondary the left one's.
        GameObject ShowChoice(string text, GameObject parent, Action primary, Action secondary, int depth);
        GameObject ShowMessage(string text, string title, GameObject parent, int depth);
        void SpawnRisingText(string prefabPath, GameObject parent, string text, Color color, Vector3 offset);
        // itemId 0: the dialog without an item.
        GameObject ShowGuideDialog(string text, string title, string iconName, string actionText, int itemId,
                                   GameObject parent, GameObject owner, string targetName);
        // Whether a free-screen popup may open now: the host panel is there and no full-screen panel
        // is open.
        bool ScreenIsFree();
        // The popups of a server notice (11209) and of another player's request, opened under the
        // host panel once the screen is free; false when the prefab gave no popup.
        bool OpenNoticePopup(string name, string prefabPath, string text, int first, int second);
        bool OpenPlayerRequestPopup(string name, string prefabPath, string requesterName, long requesterId);
        // Whether the guide's talk window, or a reward dialog, is open: the guide's scheduler and
        // notices, and the deferred popup, wait while it is.
        bool GuideTalkOpen();
        bool RewardDialogOpen();
        // The back key: closes the window in front (a window of the stack, else the open chat); in
        // a battle with neither it asks the leave question, or takes it back; false when none of
        // those answered it.
        bool CloseTopWindow();
    }
}
