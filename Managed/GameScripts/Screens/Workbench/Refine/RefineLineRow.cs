// One attribute line of the chosen stone with its lock toggle (ticked = locked): a closed line shows
// its marker and the closed text without a toggle; an open or locked line its text in the colour of
// its band. Turning the toggle asks the server to lock or unlock the line (request 10904) unless the
// row is disabled; the row shows the new state when the server's answer redraws the refine panel.
// Turning the toggle to the drawn line's state is no request.
// (The row's switch is rowEnabled: a field named enabled would hide the behaviour's own switch.)
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefineLineRow : MonoBehaviour
    {
        public UIToggleGuard lockToggle;
        public GameObject closedMarker;
        public UITextWidget lineLabel;
        public Object unusedA;
        public Object unusedB;
        public RefineLineRecord line;
        public bool rowEnabled;
        public int lineIndex;
        public int state;
        public bool pendingCheck;
        // Set while the row turns its own toggle to the line's state: that change is no request.
        bool showing;

        public RefineLineRow()
        {
            rowEnabled = true;
            pendingCheck = true;
        }

        void Start() { ApplyPendingCheck(); }

        public void SetData(RefineLineRecord record)
        {
            line = record;
            SetEnabled(true);
            pendingCheck = false;
            WidgetSetters.ActiveTree(closedMarker, false);
            SetToggleShown(false);
            if (record == null)
                return;
            switch (record.state)
            {
            case RefineLineRecord.Closed:
                WidgetSetters.ActiveTree(closedMarker, true);
                RefineLineText.ShowClosed(lineLabel);
                break;
            case RefineLineRecord.Open:
                SetToggleShown(true);
                ShowTicked(false);
                RefineLineText.Show(lineLabel, record);
                break;
            case RefineLineRecord.Locked:
                SetToggleShown(true);
                ShowTicked(true);
                pendingCheck = true;
                RefineLineText.Show(lineLabel, record);
                break;
            }
            state = record.state;
        }

        public void SetEnabled(bool value)
        {
            rowEnabled = value;
            if (lockToggle != null)
                lockToggle.enabled = value;
        }

        public bool IsEnabled() { return rowEnabled; }

        public void HideClosedMarker() { WidgetSetters.ActiveTree(closedMarker, false); }

        public void ShowEmpty()
        {
            WidgetSetters.ActiveTree(closedMarker, true);
            WidgetSetters.TextOrKeep(lineLabel, "");
        }

        public void Clear() { ShowEmpty(); }

        // The toggle's change message (the toggle's function name is OnToggle), with its new state.
        public void OnToggle(bool ticked)
        {
            state = ticked ? RefineLineRecord.Locked : RefineLineRecord.Open;
            // A row without a line (the toggle's own start before any is shown) has nothing to lock.
            if (rowEnabled && !showing && line != null)
                SendLock(lineIndex, state);
        }

        // A locked line's toggle is ticked again once the toggle's own start has run.
        public void ApplyPendingCheck()
        {
            if (!pendingCheck)
                return;
            ShowTicked(true);
            pendingCheck = false;
        }

        // Request 10904 for the chosen slot's line: 2 locks it, 1 unlocks it.
        public static void SendLock(int lineIndex, int requestedState)
        {
            RefineSlotContext context = Singleton<GameEventHub>.instance.refineSlotContext;
            MsgSender.Send10904(context.chosenItemId, context.chosenSlot, lineIndex, requestedState, context.choiceKind);
        }

        void ShowTicked(bool ticked)
        {
            if (lockToggle == null)
                return;
            showing = true;
            lockToggle.SetState = ticked;
            showing = false;
        }

        void SetToggleShown(bool shown)
        {
            if (lockToggle != null)
                lockToggle.GameObjectGetter().SetActiveRecursively(shown);
        }
    }
}
