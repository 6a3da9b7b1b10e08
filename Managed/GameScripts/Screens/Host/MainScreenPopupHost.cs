// The script on the main interface root: turns the hub's text, confirmation, connection-loss,
// forced-leave and object-popup events into popups, opens the guide prompts' windows and keeps the
// camera and root that the object popups read. Each popup is made once, on first need, and reused;
// a popup whose prefab or parent is missing stays unmade (logged) and the next event tries again.
using System;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Windows;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Host
{
    public class MainScreenPopupHost : MonoBehaviour, ILinkNoticeHost
    {
        public const int ServerResultTextId = 1102;

        public WindowStack windowStack;
        public GameObject confirmParent;
        public GameObject reconnectParent;
        public GameObject messageParent;
        public Camera viewCamera;
        public Component viewCameraScript;
        public GameObject mainRoot;
        public TextMessagePopup messagePopup;
        public TextMessagePopup confirmPopup;
        public GameObject reconnectPanel;
        public GameObject objectPopup;
        public bool option = true;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The host on the main interface root; none without one.
        public static MainScreenPopupHost Find()
        {
            return NamedObjects.Component<MainScreenPopupHost>(ScreenNames.InterfaceRoot);
        }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.Signal077 += OnServerResultText;
            hub.Signal146 += OnObjectPopup;
            hub.Signal147 += OnObjectPopupAlt;
            hub.TextMessage += OnTextPopup;
            hub.NoticeFallback += OnConfirmPopup;
            hub.ConnectionLost += OnConnectionLost;
            hub.Signal189 += OnPromptState;
            hub.Signal023 += OnForcedLeaveNotice;
            // A town entered while the link is being brought back (a battle left), or just after.
            ReconnectNotice.OnHostEnabled(this, this);
            GameObject cameraObject = GameObject.Find(ScreenNames.CameraObject);
            if (viewCamera == null && cameraObject != null)
                viewCamera = cameraObject.GetComponent<Camera>();
            if (mainRoot == null)
                mainRoot = GameObject.Find(ScreenNames.InterfaceRoot);
            if (viewCameraScript == null && cameraObject != null)
                viewCameraScript = cameraObject.GetComponent<UICamera>();
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.Signal077 -= OnServerResultText;
            hub.Signal146 -= OnObjectPopup;
            hub.Signal147 -= OnObjectPopupAlt;
            hub.TextMessage -= OnTextPopup;
            hub.NoticeFallback -= OnConfirmPopup;
            hub.ConnectionLost -= OnConnectionLost;
            hub.Signal189 -= OnPromptState;
            hub.Signal023 -= OnForcedLeaveNotice;
        }

        public void OnServerResultText(int kind, string text) { GameEventHub.RaiseTextMessage(ServerResultTextId, null); }

        public void OnObjectPopup(GameObject anchor, ClientItemSeed item, Vector3 point, float offset)
        {
            ObjectPopup popup = PrepareObjectPopup(anchor);
            if (popup != null)
                popup.Show(item, point, offset);
            Anchor();
        }

        public void OnObjectPopupAlt(GameObject anchor, string text, Vector3 point, float offset)
        {
            ObjectPopup popup = PrepareObjectPopup(anchor);
            if (popup != null)
                popup.ShowAlt(text, point, offset);
            Anchor();
        }

        ObjectPopup PrepareObjectPopup(GameObject anchor)
        {
            if (objectPopup == null)
                objectPopup = Make(ScreenNames.ObjectPopupPrefab, anchor);
            if (objectPopup == null)
                return null;
            objectPopup.SetActiveRecursively(true);
            objectPopup = UIKitTools.AttachChild(anchor, objectPopup);
            var popup = objectPopup.GetComponent<ObjectPopup>();
            if (popup != null)
                popup.Bind();
            return popup;
        }

        void Anchor()
        {
            var anchor = objectPopup != null ? objectPopup.GetComponent<PopupAnchor>() : null;
            if (anchor != null)
                anchor.SetTarget(TransformGetter());
        }

        public void OnTextPopup(int textId, string text, int style) { ShowOnLine(ref messagePopup, messageParent, textId, text, style); }

        // The text on a message line: its popup, made under the parent on first need, shown again.
        public static void ShowOnLine(ref TextMessagePopup popup, GameObject parent, int textId, string text, int style)
        {
            // The parent alone is switched on: a one-button notice under it keeps its other button hidden.
            if (popup == null && parent != null)
            {
                if (!parent.activeSelf)
                    parent.SetActive(true);
                popup = MakePopup(ScreenNames.TextPopupPrefab, parent);
            }
            if (popup == null)
                return;
            Reactivate(popup);
            popup.ShowAtDefault(textId, text, style);
        }

        // A screen without a confirmation layer shows the notice on its message line, so that no
        // notice is lost (a refusal's own text line there is the same text).
        public void OnConfirmPopup(int textId, string text, int flag)
        {
            if (confirmParent == null)
            {
                OnTextPopup(textId, text, flag);
                return;
            }
            if (confirmPopup == null)
                confirmPopup = MakePopup(ScreenNames.ConfirmPopupPrefab, confirmParent);
            if (confirmPopup == null)
                return;
            Reactivate(confirmPopup);
            confirmPopup.Show(textId, text, flag, true);
        }

        static void Reactivate(TextMessagePopup popup)
        {
            GameObject shown = popup.GameObjectGetter();
            if (!shown.activeSelf)
                shown.SetActiveRecursively(true);
        }

        // The lost link of the game: the reconnection starts (once, however often the loss is told)
        // and the notice tells its progress; the reconnect panel shows where the interface has one.
        public void OnConnectionLost()
        {
            if (reconnectPanel == null && reconnectParent != null)
                reconnectPanel = Make(ScreenNames.ReconnectPanelPrefab, reconnectParent);
            if (reconnectPanel != null)
                reconnectPanel.SetActiveRecursively(true);
            ReconnectController.BeginAfterLoss();
            ReconnectNotice.Attach(this, this);
        }

        public void ShowLinkNotice(string text) { OnTextPopup(0, text, 2); }

        public bool LinkNoticeShown { get { return IsUp(messagePopup); } }

        public static bool IsUp(TextMessagePopup popup) { return popup != null && popup.GameObjectGetter().activeSelf; }

        public void OnPromptState()
        {
            RefreshWindowStack();
            GameEventHub hub = Hub;
            string key = PromptKey(hub.serverListId64);
            if (PlayerPrefs.GetInt(key, 0) != hub.modelG.value)
                PlayerPrefs.StoreInt(key, hub.modelG.value);
            GameEventHub.ResetViewFlags();
        }

        public static string PromptKey(long accountId) { return accountId.ToString(CultureInfo.InvariantCulture) + ScreenNames.PromptKeySuffix; }

        public void OnForcedLeaveNotice(int code) { ForcedLeaveNotice.ShowOnLine(code, messageParent); }

        public void OpenFirstFixedPanel() { OpenFixed(ScreenNames.FirstPromptWindowPrefab); }

        public void OpenSecondFixedPanel() { OpenFixed(ScreenNames.SecondPromptWindowPrefab); }

        void OpenFixed(string window)
        {
            RefreshWindowStack();
            if (windowStack != null)
                windowStack.OpenWindow(window);
        }

        public void OpenPendingPanel()
        {
            PendingWindow pending = Hub.pendingWindow;
            if (pending.windowName == null || pending.arguments == null)
                return;
            var stack = mainRoot != null ? mainRoot.GetComponent<WindowStack>() : null;
            if (stack != null)
            {
                stack.OpenWindow(pending.windowName);
                if (pending.arguments.Length > 1)
                    stack.SetPendingObject(pending.arguments[1] as string);
            }
            pending.Clear();
        }

        // The notice operations reached by name: a two-button notice on the notice layer.
        public void ShowLayerNotice(string text) { ShowOnNoticeLayer(text); }
        public void ShowLayerNoticeAgain(string text) { ShowOnNoticeLayer(text); }
        public void ShowLayerNoticeOnceMore(string text) { ShowOnNoticeLayer(text); }

        static void ShowOnNoticeLayer(string text)
        {
            GameObject layer = GameObject.Find(ScreenNames.NoticeLayer);
            if (layer != null)
                new Toast().ShowWithOptions(text, layer, null, null, Toast.NoDepth);
        }

        // Reached by name; only looks the notice layer up.
        public void FindNoticeLayer(object ignored) { GameObject.Find(ScreenNames.NoticeLayer); }

        void RefreshWindowStack()
        {
            windowStack = WindowStack.FindOnRoot();
        }

        static TextMessagePopup MakePopup(string path, GameObject parent)
        {
            GameObject made = Make(path, parent);
            if (made == null)
                return null;
            var popup = made.GetComponent<TextMessagePopup>();
            if (popup == null)
            {
                Debug.LogErrorMessage("The popup prefab \"" + path + "\" has no text popup script");
                TarnuEngine.Object.DestroyNoDelay(made);
            }
            return popup;
        }

        // The prefab made under parent; none, logged by the loader, when the path holds no game object.
        static GameObject Make(string path, GameObject parent)
        {
            GameObject prefab = ScreenResources.LoadPrefab(path);
            return prefab != null ? UIKitTools.AddChild(parent, prefab) : null;
        }
    }
}
