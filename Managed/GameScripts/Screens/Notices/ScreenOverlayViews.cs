// The screens' overlays behind the lower layers' requests: the one waiting mask, the notice
// prefab's toasts and message boxes (kept for the next level while their root is not drawn; a
// message box also when its level goes before it is closed), the
// rising texts, the guide's dialog and the popups that wait for a free screen.
using System;
using GameScripts.GameState;
using GameScripts.Screens.BattleViews;
using GameScripts.Screens.Chat;
using GameScripts.Screens.Dialogs;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Guides;
using GameScripts.Screens.Windows;
using TarnuEngine;

namespace GameScripts.Screens.Notices
{
    public class ScreenOverlayViews : IOverlayViews
    {
        public void ShowWait(float seconds, bool blocking) { WaitMask.Show(seconds, blocking); }

        public void HideWait() { WaitMask.Hide(); }

        public GameObject ShowToast(string text, GameObject parent, Action callback, int depth)
        {
            return KeptNotices.ShowOrKeep(parent, root => new Toast().ShowAt(text, root, callback, depth), false);
        }

        public GameObject ShowChoice(string text, GameObject parent, Action primary, Action secondary, int depth)
        {
            return KeptNotices.ShowOrKeep(parent, root => new Toast().ShowWithOptions(text, root, primary, secondary, depth), false);
        }

        public GameObject ShowMessage(string text, string title, GameObject parent, int depth)
        {
            return KeptNotices.ShowOrKeep(parent, root => MessageBox.Show(text, title, root, depth), true);
        }

        public void SpawnRisingText(string prefabPath, GameObject parent, string text, Color color, Vector3 offset)
        {
            RisingTextPopup.Spawn(prefabPath, parent, text, color, offset);
        }

        public GameObject ShowGuideDialog(string text, string title, string iconName, string actionText, int itemId,
                                          GameObject parent, GameObject owner, string targetName)
        {
            return GuideDialog.ShowWithItem(text, title, iconName, actionText, itemId, parent, owner, targetName);
        }

        public bool ScreenIsFree() { return FreeScreenPopup.ScreenIsFree(); }

        public bool OpenNoticePopup(string name, string prefabPath, string text, int first, int second)
        {
            NoticePopup popup = FreeScreenPopup.Open<NoticePopup>(name, prefabPath, "notice popup");
            if (popup != null)
                popup.Show(text, first, second);
            return popup != null;
        }

        public bool OpenPlayerRequestPopup(string name, string prefabPath, string requesterName, long requesterId)
        {
            PlayerRequestPopup popup = FreeScreenPopup.Open<PlayerRequestPopup>(name, prefabPath, "player request popup");
            if (popup != null)
                popup.Setup(requesterName, requesterId);
            return popup != null;
        }

        public bool GuideTalkOpen() { return GameObject.Find(GuideTalkDialog.WindowName) != null; }

        public bool RewardDialogOpen() { return GameObject.Find(RewardDialog.ObjectName) != null; }

        public bool CloseTopWindow()
        {
            if (DialogCloseButton.CloseTopDialog())
                return true;
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null && stack.CloseOpenWindows())
                return true;
            foreach (TarnuEngine.Object found in TarnuEngine.Object.FindObjectsOfType(typeof(ChatWindow)))
            {
                var chat = found as ChatWindow;
                if (chat == null || !chat.GameObjectGetter().activeInHierarchy)
                    continue;
                chat.HideWindow();
                return true;
            }
            return LeaveBattleButton.AnswerBackKey();
        }
    }
}
