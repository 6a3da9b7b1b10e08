// The script on the chat root: anchors the chat to a screen side with a layout-dependent place for
// the launcher button, brings the window up when the launcher button is tapped, opens private chat
// when the hub reports a chosen player, and folds the chat when the hub asks for it (while a guide
// step runs).
using GameScripts.GameState;
using GameScripts.Screens.Windows;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ChatDock : MonoBehaviour
    {
        public const string ChatReturnName = "chat";
        public const float LeftButtonX = 310f;
        public const float RightButtonX = -300f;
        public const float BottomLift = 10f;

        public ChatWindow window;
        public Component launcherButton;
        // The emoticon codes come from this atlas as soon as the chat is there, so that lines drawn
        // before the emoticon picker was first opened show their emoticons too.
        public UISpriteAtlas emoticonAtlas;
        public UIScreenAnchor anchor;
        public float baseY;
        public float offsetY = 20f;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Awake()
        {
            if (emoticonAtlas != null && ChatTextFormatter.codes.Count == 0)
                ChatTextFormatter.Shared.Init(emoticonAtlas);
        }

        void OnEnable()
        {
            Hub.PlayerTargetChosen += OnPlayerTargetChosen;
            Hub.ChatHideRequest += OnChatHideRequest;
            anchor = GetComponent<UIScreenAnchor>();
            if (launcherButton != null)
                baseY = launcherButton.TransformGetter().LocalPositionGetter().y;
        }

        void OnDisable()
        {
            Hub.PlayerTargetChosen -= OnPlayerTargetChosen;
            Hub.ChatHideRequest -= OnChatHideRequest;
        }

        public void DockSide0()
        {
            SetSide(ScreenSide.BottomLeft);
            MoveButton(LeftButtonX, baseY + offsetY, true);
        }

        public void DockSide6()
        {
            SetSide(ScreenSide.BottomRight);
            MoveButton(RightButtonX, 0f, false);
        }

        public void DockSide7()
        {
            SetSide(ScreenSide.Bottom);
            MoveButton(0f, baseY + BottomLift, true);
        }

        void SetSide(ScreenSide side)
        {
            if (anchor == null)
                anchor = GetComponent<UIScreenAnchor>();
            if (anchor != null)
                anchor.side = side;
        }

        void MoveButton(float x, float y, bool setY)
        {
            if (launcherButton == null)
                return;
            Transform button = launcherButton.TransformGetter();
            Vector3 position = button.LocalPositionGetter();
            position.x = x;
            if (setY)
                position.y = y;
            button.LocalPositionSetter(position);
        }

        public void AlignWindow()
        {
            if (window == null)
                return;
            Transform placed = window.TransformGetter();
            Vector3 position = placed.LocalPositionGetter();
            position.x = -TransformGetter().LocalPositionGetter().x;
            placed.LocalPositionSetter(position);
        }

        public void SetWindowPosition(float x, float y, float z)
        {
            if (window != null)
                window.TransformGetter().LocalPositionSetter(new Vector3(x, y, z));
        }

        // The chat is laid out for a screen 640 high: the scale that fits it to this one.
        public static float ScreenScale()
        {
            Debug.LogMessage("Chat screen height " + Screen.height);
            return Screen.height / 640f;
        }

        // The launcher button's tap: the folded window comes up (and hides the button as it does).
        public void ShowWindow()
        {
            if (window != null)
                window.GameObjectGetter().SetActive(true);
        }

        // The window opens on private chat with the player; the window stack returns to the chat.
        public void OnPlayerTargetChosen(PlayerTarget target)
        {
            if (window == null || target == null)
                return;
            window.GameObjectGetter().SetActive(true);
            window.StartPrivateChat(target.name, (int)target.id, (int)(target.id >> 32));
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null)
                stack.SetPendingObject(ChatReturnName);
        }

        public void OnChatHideRequest()
        {
            if (window != null)
                window.GameObjectGetter().SetActive(false);
            if (launcherButton != null)
                launcherButton.GameObjectGetter().SetActive(true);
        }
    }
}
