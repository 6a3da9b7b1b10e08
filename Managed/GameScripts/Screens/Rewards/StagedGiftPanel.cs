// The staged gift's detail panel: the stage's rewards (up to five, each named with its count; the
// cells of groups that give nothing are put away and the others centred on the row, so that no bare
// cell shows), its condition and an action button that claims the gift (12211), names a missing
// level, or leads to an allowed panel or scene.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Screens.Notices;
using GameScripts.Screens.Windows;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class StagedGiftPanel : MonoBehaviour
    {
        public const int FirstStage = 10;
        public const int ClaimableState = 1;
        public const int ClaimCaptionId = 3612;
        public const int LevelTextId = 8000;
        public static readonly int[] ConditionTextIds = { 9716, 9717, 9718 };
        public const string PanelPrefix = ActionTargets.PanelMarker;
        public const string ScenePrefix = ActionTargets.SceneMarker;
        public const string LogOwner = "staged gift";
        public const string FirstStageOpenMessage = "Open";
        public const int SceneKind = 10;

        public GameObject closeReference;
        public GameObject[] conditionMarks = new GameObject[3];
        public UITextWidget conditionText;
        public UITextSetter actionCaption;
        public GameObject[] rewardSlots = new GameObject[StagedGiftTable.GroupCount];
        public GameObject firstStageEntry;
        [System.NonSerialized] public ExlRow_kx giftRow;
        // The cells' places as laid out: the row the shown cells are centred on.
        [System.NonSerialized] Vector3[] slotPlaces;
        public int requiredLevel;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static StagedGiftTable Gifts { get { return StagedGiftTable.Instance; } }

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

        // A stage without a gift row leaves the panel as it is.
        public void Refresh()
        {
            if (GameEventHub.giftStageId == GameEventHub.NoGiftStage)
                return;
            giftRow = Gifts.Row(GameEventHub.giftStageId);
            if (giftRow == null)
                return;
            var shown = new List<GameObject>();
            for (int g = 0; g < StagedGiftTable.GroupCount && g < rewardSlots.Length; g++)
            {
                ItemSlotEx slot = rewardSlots[g] != null ? rewardSlots[g].GetComponent<ItemSlotEx>() : null;
                if (slot == null)
                    continue;
                int chosen = Gifts.ChosenItem(giftRow, g);
                var item = new ClientItem();
                item.Init(chosen, 0, 0, "", true);
                item.hideValueLine = 1;
                slot.Show(item);
                bool gives = ShowGroupReward(slot, Gifts.Kind(giftRow, g), chosen, Gifts.Amount(giftRow, g));
                rewardSlots[g].SetActive(gives);
                if (gives)
                    shown.Add(rewardSlots[g]);
            }
            slotPlaces = RewardCellRow.Places(slotPlaces, rewardSlots);
            RewardCellRow.Centre(shown, slotPlaces);
            requiredLevel = Gifts.Int(giftRow, StagedGiftTable.LevelColumn);
            ShowCondition(Gifts.Int(giftRow, StagedGiftTable.ConditionColumn));
            if (actionCaption != null)
                actionCaption.SetText(GameEventHub.giftStageState == 0 ? Gifts.Text(giftRow, StagedGiftTable.CaptionColumn) : ExlTableSet.GetText(ClaimCaptionId));
        }

        // An item keeps its own icon, a currency shows its own; either is named with its count; a group
        // that gives nothing (kind 0, or no item for the player's class) is an empty cell. False for that.
        public static bool ShowGroupReward(ItemSlotEx slot, int kind, int chosenItem, int amount)
        {
            bool item = kind == StagedGiftIcon.ItemKind;
            if (item ? chosenItem == 0 : string.IsNullOrEmpty(StagedGiftIcon.DescribeReward(kind, 0, amount)))
            {
                slot.SetIcon("");
                WidgetSetters.TextOrKeep(slot.GetCountText(), "");
                return false;
            }
            if (!item)
                slot.SetIcon(RewardIcons.CurrencyIcon(kind));
            WidgetSetters.TextOrKeep(slot.GetCountText(), RewardIcons.CellText(RewardTexts.FromTriple(kind, chosenItem, amount)));
            return true;
        }

        public void ShowCondition(int kind)
        {
            foreach (GameObject mark in conditionMarks)
                if (mark != null)
                    mark.SetActive(false);
            if (kind < 1 || kind > ConditionTextIds.Length)
                return;
            if (conditionMarks[kind - 1] != null)
                conditionMarks[kind - 1].SetActive(true);
            if (conditionText != null)
                conditionText.SetText(ExlTableSet.GetText(ConditionTextIds[kind - 1]));
        }

        public void OnActionButton()
        {
            int stage = GameEventHub.giftStageId;
            int state = GameEventHub.giftStageState;
            if (stage == FirstStage)
            {
                if (state == 0)
                {
                    if (firstStageEntry != null)
                        firstStageEntry.SendMessage(FirstStageOpenMessage, null, UIMessages.DontRequireReceiver);
                }
                else
                    MsgSender.Send12211(FirstStage);
                return;
            }
            if (state == ClaimableState)
            {
                MsgSender.Send12211(stage);
                return;
            }
            if (requiredLevel > 0 && GameEventHub.GetPlayerLevel() < requiredLevel)
            {
                new Toast().Show(string.Format(CultureInfo.InvariantCulture, ExlTableSet.GetText(LevelTextId) ?? "", requiredLevel), GameObjectGetter());
                return;
            }
            RunAction(giftRow != null ? Gifts.Text(giftRow, StagedGiftTable.ActionColumn) : "");
        }

        // Only panels and scenes of the allow-list are opened; anything else is logged and refused.
        void RunAction(string action)
        {
            if (action.StartsWith(PanelPrefix, System.StringComparison.Ordinal))
                ActionTargets.OpenPanel(action.Substring(PanelPrefix.Length), LogOwner);
            else if (action.StartsWith(ScenePrefix, System.StringComparison.Ordinal))
                ActionTargets.EnterScene(action.Substring(ScenePrefix.Length), SceneKind, LogOwner);
        }

        public void OnGiftClaimed()
        {
            WindowStack stack = WindowStack.FindOnRoot();
            if (stack != null)
                stack.CloseAll(closeReference);
        }
    }
}
