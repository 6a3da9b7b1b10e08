// A room's status line and the caption of its start or ready button, which says what a tap does:
// the leader's status with "Start"; a ready member's "Ready" with "Cancel" to take it back; a member
// not ready "Not ready" with "Ready".
using GameScripts.Widgets;
using UIKit;

namespace GameScripts.Screens.Rooms
{
    public static class RoomReadyTexts
    {
        public const int LeaderStatusText = 4015;
        // The sample's text 5 is the shared "Cancel": the button's, never the status's.
        public const int ReadyStatusText = 4017;
        public const int NotReadyStatusText = 4016;
        public const int StartCaptionText = 4014;
        public const int ReadyCaptionText = 4017;
        public const int UnreadyCaptionText = 5;

        public static void ShowLeader(UITextWidget status, UITextWidget caption) { Show(status, LeaderStatusText, caption, StartCaptionText); }

        public static void ShowMember(UITextWidget status, UITextWidget caption, bool ready)
        {
            if (ready)
                Show(status, ReadyStatusText, caption, UnreadyCaptionText);
            else
                Show(status, NotReadyStatusText, caption, ReadyCaptionText);
        }

        static void Show(UITextWidget status, int statusText, UITextWidget caption, int captionText)
        {
            WidgetSetters.Text(status, RoomScreens.Text(statusText));
            WidgetSetters.Text(caption, RoomScreens.Text(captionText));
        }
    }
}
