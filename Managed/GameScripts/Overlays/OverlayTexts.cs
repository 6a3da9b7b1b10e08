// The fixed texts of the battle overlays and scene scripts, shared with the sample data. Glyphs: the
// counter font maps the digits to their own pictures, the timer font maps a to j to its digits and
// reuses the counter font's short codes 2, 3, 0 and 5 for its separators and the two counter
// labels. Then the names of the overlay objects the scripts find by name.
namespace GameScripts.Overlays
{
    public static class OverlayTexts
    {
        public static readonly string[] CountDigits = { "0", "1", "2", "3", "4", "5", "6", "7", "8", "9" };
        public static readonly string[] TimerDigits = { "a", "b", "c", "d", "e", "f", "g", "h", "i", "j" };
        public const string CountSeparator = "k";
        public const string MinuteSeparator = "2";
        public const string SecondSeparator = "3";
        public const string LabelA = "0";
        public const string LabelB = "5";

        // The interface object the timer and counter display is placed under.
        public const string AnchorObjectName = "BattleTopBar";
        // The interface camera (the interface kit's one name for it) and the parent of the speech
        // bubbles.
        public const string InterfaceCameraName = UIKit.UIScreenAnchor.InterfaceCameraName;
        public const string BubbleContainerName = "SpeechBubbles";
        // A text holding either marker (lower case) needs the taller one-line bubble.
        public const string TallMarkerA = "[sup]";
        public const string TallMarkerB = "[sub]";
    }
}
