// The fixed names of the screens' data: prefab paths among the resources and the names of the scene
// objects the screens look up.
namespace GameScripts.Screens
{
    public static class ScreenNames
    {
        public const string NoticePrefab = "ui/screens/notice";
        public const string WaitMaskPrefab = "ui/screens/wait mask";

        // The interface root that the waiting mask is put under, the mask's shade (hidden for a
        // mask that does not block) and its spinning marker.
        public const string InterfaceRoot = "UI Root";
        public const string WaitMaskShade = "wait shade";
        public const string WaitMaskSpinner = "wait spinner";

        // The popup's button message sent to its message target.
        public const string NoticeButtonMessage = "OnNoticeButton";
    }
}
