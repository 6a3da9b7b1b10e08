// One row of the friend rewards on the profile tab: the friend count it requires and its amount, the
// progress and the claim button by the row's state record (0 claimable, 1 claimed, other values in
// progress; no record keeps the row as made). A claim sends 11011 with the row index; the server's
// confirmation marks the row claimed and shows the reward.
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.GameState.Activities;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Items;
using GameScripts.Screens.Tooltips;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public class FriendRewardRow : MonoBehaviour
    {
        public const int DescriptionTextId = 9611;
        public const int ClaimTextId = 9424;
        public const int ClaimedTextId = 3404;
        public const int RewardTitleTextId = 9636;
        public const int RewardDepth = -500;
        public const string IconMaterialName = "friend reward";

        public ItemSlotEx itemSlot;
        public UITextWidget descriptionText;
        public UITextWidget progressText;
        public UIStateButton claimButton;
        public UITextWidget claimText;
        public UIWidget icon;
        public FriendRewardTooltipButton indexHolder;
        public int rowIndex;
        public int required;
        public int amount;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public void Setup(ExlRow_kx row, int index)
        {
            if (indexHolder != null)
                indexHolder.key = index;
            rowIndex = index;
            FriendRewardTable table = FriendRewardTable.Instance;
            required = table.Int(row, FriendRewardTable.RequiredColumn);
            amount = table.Int(row, FriendRewardTable.AmountColumn);
            if (icon != null)
            {
                icon.SetMaterial(ItemIcon.Materials.GetMaterial(IconMaterialName, icon, false));
                UIWidget shown = icon.GameObjectGetter().GetComponent<UIWidget>();
                if (shown != null)
                    shown.SetDepth(1);
            }
            if (descriptionText != null)
                descriptionText.SetText(GameEventHub.FormatOrRaw(ExlTableSet.GetText(DescriptionTextId), new object[] { required, amount }));
            foreach (FriendRewardState state in Hub.friendRewardStates)
            {
                if (state.rowIndex != index)
                    continue;
                if (state.state == FriendRewardState.Claimable)
                    ShowButton(ClaimTextId, true);
                else if (state.state == FriendRewardState.Claimed)
                    ShowButton(ClaimedTextId, false);
                else
                    HideButton(state.progress);
            }
        }

        void ShowButton(int textId, bool enabled)
        {
            if (claimButton != null)
            {
                claimButton.GameObjectGetter().SetActive(true);
                claimButton.SetEnabled(enabled);
            }
            if (claimText != null)
                claimText.SetText(GameEventHub.GetTextOrEmpty(textId));
            SetProgress(required);
        }

        void HideButton(int progress)
        {
            if (claimButton != null)
                claimButton.GameObjectGetter().SetActive(false);
            SetProgress(progress);
        }

        void SetProgress(int count)
        {
            if (progressText != null)
                progressText.SetText(FriendTexts.Count(count, required));
        }

        public void OnClaimButton() { MsgSender.Send11011(rowIndex); }

        public void OnClaimed(int index, List<StructReward> reward, GameObject parent)
        {
            foreach (FriendRewardState state in Hub.friendRewardStates)
            {
                if (state.rowIndex != index)
                    continue;
                state.state = FriendRewardState.Claimed;
                ShowButton(ClaimedTextId, false);
            }
            RewardText.ShowRewards(ExlTableSet.GetText(RewardTitleTextId), parent, reward, RewardDepth);
        }

        public void ShowRewardItem(int itemId)
        {
            if (ItemTables.Items == null || !ItemTables.Items.HasRow(itemId) || itemSlot == null)
                return;
            var item = new ClientItem();
            item.Load(itemId);
            itemSlot.Show(item);
        }
    }
}
