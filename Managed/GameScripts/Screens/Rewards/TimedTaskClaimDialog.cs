// The timed task's claim dialog: today's count against the limit, the three amounts of the result
// (once, 1.3 times rounded down, twice) and the three choices, each sent as the claim's option.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Windows;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class TimedTaskClaimDialog : MonoBehaviour
    {
        public const string CountFormat = "{0}/{1}";
        public const string CaptionA = "x1.3";
        public const string CaptionB = "x2";

        public UITextWidget countText;
        public NumberLabel baseAmount;
        public NumberLabel amount13;
        public NumberLabel amount2;
        public UITextWidget captionA;
        public UITextWidget captionB;
        public int maxCount = TimedTaskPanel.TaskLimit;

        void OnEnable() { Refresh(); }

        public void Refresh()
        {
            if (countText != null)
                countText.SetText(string.Format(CultureInfo.InvariantCulture, CountFormat, GameEventHub.GetDayCount(TimedTaskPanel.DoneCounterKind), maxCount));
            long p = GameEventHub.staticLongC;
            if (baseAmount != null)
                baseAmount.SetValue(p);
            if (amount2 != null)
                amount2.SetValue(p * 2);
            if (amount13 != null)
                amount13.SetValue(p * 13 / 10);
            WidgetSetters.TextOrKeep(captionA, CaptionA);
            WidgetSetters.TextOrKeep(captionB, CaptionB);
        }

        public void ChooseOption1() { Choose(1); }
        public void ChooseOption2() { Choose(2); }
        public void ChooseOption3() { Choose(3); }

        // Opened on the window stack, the dialog closes through it, so that the town's players show
        // again; elsewhere it is only destroyed.
        void Choose(int option)
        {
            MsgSender.Send23100(option);
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null && stack.windows.Contains(GameObjectGetter()))
                stack.CloseAll(this);
            else
                Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
