// One achievement of a list: its two texts, the state, points, reward and progress lines, the claim
// button while its reward waits, the claimed marker once it is taken. The reward's icon stands right
// after the reward's text and says what it is.
using System.Globalization;
using GameScripts.GameData.Achievements;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Rewards;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Achievements
{
    public class AchievementItem : MonoBehaviour
    {
        public const int ProgressTextId = 9708;
        public const int UnfinishedTextId = 9709;
        public const int FinishedTextId = 9710;
        public const int RewardTextId = 9711;
        public const int TenThousandTextId = 3264;
        public const float ClaimWaitSeconds = 10f;
        const string ClaimLogText = "Achievement claim requested: ";
        // The gap between the reward's text and its icon, and the icon's size, in the item's units.
        public const float RewardIconGap = 6f, RewardIconSize = 24f;

        public UITextWidget firstLabel;
        public UITextWidget secondLabel;
        public UITextWidget stateLabel;
        public UITextWidget pointsLabel;
        public UITextWidget rewardLabel;
        public UITextWidget progressLabel;
        public UITextureWidget rewardIcon;
        public GameObject claimButton;
        public GameObject claimedMarker;
        public GameObject extraA;
        public GameObject extraB;
        public AchvDetailDataModuel model;

        public AchvDetailDataModuel GetModel() { return model; }

        public void SetModel(AchvDetailDataModuel shown)
        {
            model = shown;
            if (shown.TextB != null)
                firstLabel.SetText(shown.TextB);
            if (shown.TextA != null)
                secondLabel.SetText(shown.TextA);
            stateLabel.SetText(ExlTableSet.GetText(shown.Finished ? FinishedTextId : UnfinishedTextId));
            pointsLabel.SetText(shown.Points.ToString(CultureInfo.InvariantCulture));
            claimButton.SetActive(shown.RewardAvailable);
            if (shown.Finished && !shown.RewardAvailable)
            {
                claimButton.SetActive(false);
                extraA.SetActive(false);
                extraB.SetActive(false);
                claimedMarker.SetActive(true);
            }
            rewardLabel.SetText(Format(RewardTextId, shown.RewardValue));
            ShowRewardIcon(shown);
            progressLabel.SetText(Format(ProgressTextId, Amount(shown.Progress), Amount(shown.Target)));
        }

        // Hidden with the reward's line once the reward is taken.
        void ShowRewardIcon(AchvDetailDataModuel shown)
        {
            if (rewardIcon == null)
                return;
            rewardIcon.GameObjectGetter().SetActive(!shown.Finished || shown.RewardAvailable);
            rewardIcon.SetMaterial(ItemIcon.Materials.GetMaterial(RewardIcons.RewardIcon(shown.RewardKind, shown.RewardItem), rewardIcon, false));
            Transform label = rewardLabel.TransformGetter(), placed = rewardIcon.TransformGetter();
            Vector3 at = label.LocalPositionGetter();
            float textWidth = rewardLabel.GetUnitSize().x * label.LocalScaleGetter().x;
            placed.LocalPositionSetter(new Vector3(at.x + textWidth + RewardIconGap + RewardIconSize / 2f, at.y, placed.LocalPositionGetter().z));
            placed.LocalScaleSetter(new Vector3(RewardIconSize, RewardIconSize, 1f));
        }

        // Below 10000 the digits; from there the whole ten-thousands followed by text 3264.
        public static string Amount(int value)
        {
            if (value < 10000)
                return value.ToString(CultureInfo.InvariantCulture);
            return (value / 10000).ToString(CultureInfo.InvariantCulture) + ExlTableSet.GetText(TenThousandTextId);
        }

        public static string Format(int textId, params object[] args) { return GameEventHub.FormatOrRaw(ExlTableSet.GetText(textId) ?? "", args); }

        public void OnClaimClicked()
        {
            Debug.LogMessage(ClaimLogText + model.Id.ToString(CultureInfo.InvariantCulture));
            WaitMask.Show(ClaimWaitSeconds, true);
            MsgSender.Send21108(model.Id);
        }
    }
}
