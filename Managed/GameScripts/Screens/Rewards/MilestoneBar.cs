// The timed reward's progress bar: a slider of the value against the top milestone and three
// milestone labels, each its minutes ("60 min"); a reached milestone's adds the reached mark, and
// the first (reached - pending) of them the claimed mark instead.
using GameScripts.GameData;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class MilestoneBar : MonoBehaviour
    {
        public const string MarkPrefix = "[ffd200]";
        public const string MarkSuffix = "[-]";
        public const string MarkSeparator = " ";
        public const int ReachedTextId = 9023;
        public const int PendingTextId = 3029;
        public const int MinutesTextId = 9580;
        public static readonly int[] DefaultMilestones = { 10, 30, 60 };

        public UIValueSlider slider;
        public UITextWidget milestoneText1;
        public UITextWidget milestoneText2;
        public UITextWidget milestoneText3;
        public string reachedText;
        public string pendingText;
        public int milestone3 = 60;
        public int milestone2 = 30;
        public int milestone1 = 10;
        public int value;

        void Start()
        {
            reachedText = MarkPrefix + ExlTableSet.GetText(ReachedTextId) + MarkSuffix;
            pendingText = MarkPrefix + ExlTableSet.GetText(PendingTextId) + MarkSuffix;
            Reset();
        }

        public void Reset()
        {
            if (slider != null)
                slider.SetActiveFlag(false);
            SetProgress(DefaultMilestones, 0, 0);
        }

        public void SetProgress(int[] milestones, int v, int pending)
        {
            milestone1 = milestones[0];
            milestone2 = milestones[1];
            milestone3 = milestones[2];
            if (slider != null)
                slider.SetValue((float)v / milestone3);
            value = v;
            RefreshLabels(pending);
        }

        // How many milestones the value has reached; the top one counts from its own value on.
        public int Reached()
        {
            if (value >= milestone3)
                return 3;
            if (value >= milestone2)
                return 2;
            return value >= milestone1 ? 1 : 0;
        }

        // Each label keeps its minutes, so that a reached or claimed mark still says which milestone.
        public void RefreshLabels(int pending)
        {
            int reached = Reached();
            UITextWidget[] labels = { milestoneText1, milestoneText2, milestoneText3 };
            int[] numbers = { milestone1, milestone2, milestone3 };
            for (int i = 0; i < labels.Length; i++)
            {
                string minutes = GameDataText.Format(MinutesTextId, numbers[i]);
                string mark = i < reached - pending ? pendingText : i < reached ? reachedText : null;
                WidgetSetters.Text(labels[i], mark != null ? minutes + MarkSeparator + mark : minutes);
            }
        }
    }
}
