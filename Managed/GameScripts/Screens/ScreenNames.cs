// The fixed names of the screens' data: prefab paths among the resources and the names of the scene
// objects the screens look up.
namespace GameScripts.Screens
{
    public static class ScreenNames
    {
        public const string NoticePrefab = "ui/screens/notice";
        public const string WaitMaskPrefab = "ui/screens/wait mask";

        // The interface root (the main interface root that the game finds by name: the waiting
        // mask, the popup host and the window stack live on or under it), the mask's shade (hidden
        // for a mask that does not block) and its spinning marker.
        public const string InterfaceRoot = GameState.OverlayRequests.InterfaceRoot;
        public const string WaitMaskShade = "wait shade";
        public const string WaitMaskSpinner = "wait spinner";

        // The messages the notice's first and second buttons send to its message target.
        public const string NoticeFirstButtonMessage = "OnNoticeFirstButton";
        public const string NoticeSecondButtonMessage = "OnNoticeSecondButton";

        // The popup host: the interface camera's object, the notice layer, its four popups and the
        // two windows the guide prompts open, and the suffix of the prompt's preference key.
        public const string CameraObject = UIKit.UIScreenAnchor.InterfaceCameraName;
        public const string NoticeLayer = "notice layer";
        public const string TextPopupPrefab = "ui/screens/text popup";
        public const string ConfirmPopupPrefab = "ui/screens/confirm popup";
        public const string ReconnectPanelPrefab = "ui/screens/reconnect panel";
        public const string ObjectPopupPrefab = "ui/screens/object popup";
        public const string FirstPromptWindowPrefab = "ui/screens/first prompt window";
        public const string SecondPromptWindowPrefab = "ui/screens/second prompt window";
        public const string PromptKeySuffix = "_prompt";

        // The parent of reward dialogs and of the prefab spawner's instances.
        public const string DialogRoot = "dialog root";

        // Popups closed by a touch outside wait under the holder; none closes while the blocker is up.
        public const string PopupHolder = "popup holder";
        public const string PopupBlocker = "popup blocker";

        // The panel that the lazy attachment puts up when the item list is rebuilt, and the message
        // that shows a panel.
        public const string LazyPanelPrefab = "ui/screens/lazy panel";
        public const string PanelShowMessage = "ShowPanel";

        // The demo list's row and the text each row shows.
        public const string DemoRowPrefab = "ui/screens/demo row";
        public const string DemoRowText = "row";
    }
}
