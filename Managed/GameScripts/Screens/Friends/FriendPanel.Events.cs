// The friend panel's ten hub handlers, added while the panel is active and removed, in the same
// order, when it stops being active.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Screens.Effects;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Friends
{
    public partial class FriendPanel
    {
        public const int NoticeATextId = 9643;
        public const int NoticeBTextId = 9644;
        public const int BonusBoxPosition = 2;
        public static readonly Vector3 NoticeOffset = new Vector3(0f, 20f, 0f);

        void OnEnable() { Subscribe(); }

        void OnDisable() { Unsubscribe(); }

        public void Subscribe()
        {
            GameEventHub hub = Hub;
            hub.RosterChanged += RefreshList;
            hub.FriendListChanged2 += OnListChangedC;
            hub.FriendListChanged3 += OnListChangedB;
            hub.SignatureChanged += OnSignatureChanged;
            hub.FriendCounterChanged += OnCounterChanged;
            hub.FriendBonusNotice += OnBonusNotice;
            hub.FriendRewardClaimed += OnRewardClaimed;
            hub.ContactFlagSet += OnNoticeA;
            hub.ContactMarked += OnNoticeB;
            hub.ContactUnmarked += OnNoticeC;
        }

        public void Unsubscribe()
        {
            GameEventHub hub = Hub;
            hub.RosterChanged -= RefreshList;
            hub.FriendListChanged2 -= OnListChangedC;
            hub.FriendListChanged3 -= OnListChangedB;
            hub.SignatureChanged -= OnSignatureChanged;
            hub.FriendCounterChanged -= OnCounterChanged;
            hub.FriendBonusNotice -= OnBonusNotice;
            hub.FriendRewardClaimed -= OnRewardClaimed;
            hub.ContactFlagSet -= OnNoticeA;
            hub.ContactMarked -= OnNoticeB;
            hub.ContactUnmarked -= OnNoticeC;
        }

        public void OnListChangedC() { RefreshList(); }

        public void OnListChangedB() { RefreshList(); }

        public void OnSignatureChanged(string text)
        {
            WidgetSetters.TextOrKeep(signatureText, FriendTexts.Player(text));
            Hub.socialProfile.signature = text ?? "";
        }

        public void OnCounterChanged(int value) { WidgetSetters.TextOrKeep(counterText, FriendTexts.Number(value)); }

        // The box of the profile tab's third object; with fewer objects, or none there, the panel's own.
        public void OnBonusNotice(List<StructReward> bonus)
        {
            FriendBonusBox box = null;
            if (profileTabObjects.Count > BonusBoxPosition && profileTabObjects[BonusBoxPosition] != null)
                box = profileTabObjects[BonusBoxPosition].GetComponent<FriendBonusBox>();
            if (box == null)
            {
                Debug.LogWarningMessage("Friend panel: the profile tab's third object holds no bonus box; the panel's box shows the bonus.");
                box = bonusBox;
            }
            if (box != null)
                box.ShowBonus(GameObjectGetter(), bonus);
        }

        public void OnRewardClaimed(FriendRewardClaim claim)
        {
            if (claim == null)
                return;
            for (int i = 1; i <= rewardRows.Length; i++)
                if (i == claim.rowIndex && rewardRows[i - 1] != null)
                    rewardRows[i - 1].OnClaimed(i, claim.rewards, GameObjectGetter());
        }

        public void OnNoticeA(long playerId) { ShowGreenNotice(GameEventHub.GetTextOrEmpty(NoticeATextId)); }

        public void OnNoticeB(long playerId) { ShowGreenNotice(GameEventHub.GetTextOrEmpty(NoticeBTextId)); }

        public void OnNoticeC(long playerId) { }

        public void ShowGreenNotice(string text)
        {
            RisingTextPopup.Spawn(FriendTexts.FloatingTextPath, noticeParent, text, Color.Green, NoticeOffset);
        }
    }
}
