// The method names of the interface's pointer, key and text messages, the input axes the dispatcher
// reads, and the message option they are sent with: one table that every sender and receiver uses.
namespace UIKit
{
    public static class UIMessages
    {
        // Sent with this option: an object without a matching method is skipped silently.
        public const int DontRequireReceiver = 1;

        public const string HoverMessage = "OnHover";
        public const string PressMessage = "OnPress";
        public const string SelectMessage = "OnSelect";
        public const string ClickMessage = "OnClick";
        public const string DragMessage = "OnDrag";
        public const string DropMessage = "OnDrop";
        public const string InputMessage = "OnInput";
        public const string KeyMessage = "OnKey";
        public const string ScrollMessage = "OnScroll";
        public const string TooltipMessage = "OnTooltip";
        // The text field's message when its text is submitted (no argument).
        public const string SubmitMessage = "OnSubmit";

        // The page container's and the swipe pager's messages. The pager's page message selects
        // the container's page; a tab button's page selection is what a page being left receives.
        public const string PageShownMessage = "SelectTab";
        public const string IndexSelectedMessage = "OnIndexSelected";
        public const string SelectPageMessage = "SelectPage";
        public const string TabActivatedMessage = "OnTabActivated";
        public const string PageSettledMessage = "OnPageSettled";
        // A page's tab told that its page changed.
        public const string TabNoticeMessage = "OnTabNotice";
        public const string SwipeStopMessage = "OnSwipeStop";
        public const string SwipeStateMessage = "OnSwipeState";
        // A drag-moved object kept within its panel, with the target's new local position.
        public const string DragMovedMessage = "OnDragMoved";

        // The default change messages of the value slider and the drop-down list, the bar loss
        // overlay's end, the language list's handler of the drop-down's choice, and the name of the
        // object a drop-down list opens.
        public const string SliderChangeMessage = "OnSliderChange";
        public const string SelectionChangeMessage = "OnSelectionChange";
        public const string BarLossFinishedMessage = "OnLossShown";
        public const string LanguagePickedMessage = "OnLanguagePicked";
        public const string DropDownListName = "Drop-down list";

        // Input axes of the engine's input settings.
        public const string ScrollAxis = "Mouse ScrollWheel";
        public const string VerticalAxis = "Vertical";
        public const string HorizontalAxis = "Horizontal";
    }
}
