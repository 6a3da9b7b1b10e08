// One row of the activity task list: the title, the progress (or the level a locked task needs), the
// points the task brings and the action button. A
// header row (progress and target 0) shows only its title. A click goes to the owner panel with the
// row's task id. A button without an action still says why it rests: the task claimed, or under way.
using System.Globalization;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Activity
{
    public class ActivityTaskRow : MonoBehaviour
    {
        public const string RowClickMessage = "OnRowClick";
        public const string ProgressFormat = "{0} {1}/{2}";
        public const int DoneText = 3403;
        public const int OpenText = 3402;
        public const int ClaimLabelText = 3408;
        public const int ClaimedLabelText = 3404;
        public const int NeedsLevelText = 5416;

        public UITextWidget titleText;
        public UITextWidget progressText;
        public UITextWidget rewardText;
        public UITextSetter buttonLabel;
        public GameObject button;
        public GameObject owner;
        public int taskId;

        public void Setup(int id, string title, int progress, int target, string reward, string buttonText, int state, GameObject ownerObject)
        {
            owner = ownerObject;
            taskId = id;
            WidgetSetters.Text(titleText, title);
            if (progress == 0 && target == 0)
                return;
            bool done = progress == target;
            WidgetSetters.Text(rewardText, reward);
            if (rewardText != null)
                rewardText.SetColor(done ? new Color(0f, 1f, 0f, 1f) : new Color(1f, 1f, 1f, 1f));
            WidgetSetters.Text(progressText, string.Format(CultureInfo.InvariantCulture, ProgressFormat,
                ExlTableSet.GetText(done ? DoneText : OpenText), progress, target));
            if (!string.IsNullOrEmpty(buttonText))
            {
                SetLabel(buttonText);
                return;
            }
            if (state > 0)
            {
                SetLabel(ExlTableSet.GetText(ClaimLabelText));
                SetButtonScale(new Vector3(120f, 50f, 1f));
                return;
            }
            UIStateButton stateButton = button != null ? button.GetComponent<UIStateButton>() : null;
            WidgetSetters.Enabled(stateButton, false);
            SetLabel(ExlTableSet.GetText(done ? ClaimedLabelText : OpenText));
            SetButtonScale(new Vector3(140f, 70f, 1f));
        }

        // A task above the player's level says so in place of its progress, which cannot move yet.
        public void ShowLevelNeeded(int level)
        {
            if (level <= 0)
                return;
            WidgetSetters.Text(progressText, ExlTableSet.GetText(NeedsLevelText) + level.ToString(CultureInfo.InvariantCulture));
            if (progressText != null)
                progressText.SetColor(new Color(1f, 0.45f, 0.4f, 1f));
        }

        public void OnClick()
        {
            if (owner != null)
                owner.SendMessage(RowClickMessage, taskId, UIMessages.DontRequireReceiver);
        }

        void SetLabel(string text)
        {
            if (buttonLabel != null)
                buttonLabel.SetText(text);
        }

        void SetButtonScale(Vector3 scale)
        {
            UIImageWidget image = button != null ? button.GetComponent<UIImageWidget>() : null;
            if (image != null)
                image.TransformGetter().LocalScaleSetter(scale);
        }
    }
}
