// The staged gift's icon in the main interface: a sprite per stage (10, 20, 30), hidden without a
// stage; once the gift is claimed it lists the rewards in a reward dialog and hides.
using System.Globalization;
using System.Text;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Dialogs;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class StagedGiftIcon : MonoBehaviour
    {
        // Faces of the interface skin: a colour per stage, the framed face once the gift may be claimed.
        public const string CommonSprite = "framed";
        public static readonly int[] Stages = { 10, 20, 30 };
        public static readonly string[] StageSprites = { "blue", "green", "red" };
        public const string AmountFormat = "{0}: {1}";
        public const string Separator = ", ";
        public const string CountSeparator = " x";
        public const string DialogParentName = "staged gift dialogs";
        public const int TitleTextId = 9142;
        public const int DialogDepth = -500;
        // Reward kinds 1, 2 and 4-9 and the caption text of each.
        static readonly int[] KindCaptions = { 0, 3003, 3004, 0, 3005, 3006, 7006, 6005, 43, 9169 };
        public const int ItemKind = 3;

        public GameObject shownA;
        public GameObject shownB;
        public UIImageWidget stageImage;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start()
        {
            Refresh();
            Hub.GiftStageChanged += Refresh;
            Hub.GiftClaimed += OnGiftClaimed;
        }

        void OnDestroy()
        {
            Hub.GiftStageChanged -= Refresh;
            Hub.GiftClaimed -= OnGiftClaimed;
        }

        public void Refresh()
        {
            int stage = GameEventHub.giftStageId;
            if (stage == GameEventHub.NoGiftStage)
            {
                Show(false);
                return;
            }
            int index = System.Array.IndexOf(Stages, stage);
            if (index < 0)
                return;
            // A stage the gift table lacks has nothing to offer: the icon hides.
            bool known = StagedGiftTable.Instance.Row(stage) != null;
            Show(known);
            if (!known)
                return;
            if (stageImage != null)
                stageImage.SetSpriteName(GameEventHub.giftStageState == 0 ? StageSprites[index] : CommonSprite);
        }

        public void OnGiftClaimed()
        {
            ShowRewardNotice();
            Show(false);
        }

        // A stage without a gift row shows no notice.
        public void ShowRewardNotice()
        {
            StagedGiftTable gifts = StagedGiftTable.Instance;
            ExlRow_kx row = gifts.Row(GameEventHub.giftStageId);
            if (row == null)
                return;
            var text = new StringBuilder();
            for (int g = 0; g < StagedGiftTable.GroupCount; g++)
            {
                string reward = DescribeReward(gifts.Kind(row, g), gifts.ChosenItem(row, g), gifts.Amount(row, g));
                if (reward.Length == 0)
                    continue;
                if (text.Length > 0)
                    text.Append(Separator);
                text.Append(reward);
            }
            GameObject parent = GameObject.Find(DialogParentName);
            if (parent != null)
                new RewardDialog(text.ToString(), ExlTableSet.GetText(TitleTextId), parent, parent, DialogDepth);
        }

        // A currency shows its amount (the chosen item id of a currency group is always 0).
        public static string DescribeReward(int kind, int value, int amount)
        {
            if (kind == ItemKind)
            {
                if (ItemTables.Items == null || !ItemTables.Items.HasRow(value))
                    return "";
                var item = new ClientItem();
                item.Load(value);
                return item.GetColoredName() + CountSeparator + amount.ToString(CultureInfo.InvariantCulture);
            }
            if (kind < 1 || kind >= KindCaptions.Length)
                return "";
            return string.Format(CultureInfo.InvariantCulture, AmountFormat, ExlTableSet.GetText(KindCaptions[kind]), amount);
        }

        void Show(bool shown)
        {
            WidgetSetters.Active(shownA, shown);
            WidgetSetters.Active(shownB, shown);
        }
    }
}
