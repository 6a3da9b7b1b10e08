// The daily reward screen: one row per successive day; days before today show claimed, today's row
// offers its claim once (request 11004), later days wait. The server's confirmation marks the day and
// shows its rewards in a timed tip. The status says the day's state in its own words (claimed, today,
// later), apart from the claim button's caption.
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Items;
using GameScripts.Screens.Tips;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Rewards
{
    public class DailyRewardScreen : MonoBehaviour
    {
        public const int DayTextId = 9577;
        public const int ClaimedTextId = 3404;
        public const int TodayTextId = 9578;
        public const int LaterTextId = 9579;
        public const int NoticeTextId = 9440;
        public const int NoticeSecondTextId = 9439;
        public const int CountDepth = 1026;
        public const int NoticeDepth = -500;
        public const string ListenerName = "daily reward listener";
        public const string ClaimedMessage = "OnDailyRewardClaimed";
        public static readonly Color Plain = new Color(1, 1, 1, 1);
        public static readonly Color Warm = new Color(0.843137f, 0.596078f, 0.333333f, 1);

        public DailyRewardRow[] rows = new DailyRewardRow[0];
        public GameObject noticeParent;
        public GameObject listener;
        public int daysReached;
        public int claimedToday;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable()
        {
            Hub.DayRewardClaimed += OnClaimConfirmed;
            listener = GameObject.Find(ListenerName);
            DailyRewardTable.Instance.FillWhenEmpty(Hub.dailyRewardRecord);
            for (int i = 0; i < rows.Length; i++)
            {
                DailyRewardRow row = rows[i];
                WidgetSetters.Text(row.dayLabel, Format(ExlTableSet.LookupText(DayTextId), i + 1));
                foreach (PricedItemSlot slot in row.slots)
                    slot.GameObjectGetter().SetActive(false);
                foreach (RewardGroup group in Hub.dailyRewardRecord.GroupsOf(row.day))
                    FillRow(group.entries, i);
            }
            Refresh();
        }

        void OnDisable() { Hub.DayRewardClaimed -= OnClaimConfirmed; }

        public void Refresh()
        {
            DailyRewardRecord record = Hub.dailyRewardRecord;
            daysReached = record.daysReached;
            claimedToday = record.claimedToday;
            for (int i = 0; i < rows.Length; i++)
            {
                int day = i + 1;
                bool today = day == daysReached;
                bool claimed = day < daysReached || today && claimedToday == 1;
                bool claimable = today && claimedToday != 1;
                ShowStatus(rows[i], claimed ? ClaimedTextId : today ? TodayTextId : LaterTextId, claimable, claimable ? Warm : Plain);
                WidgetSetters.Active(rows[i].todayMarker, today);
                WidgetSetters.Active(rows[i].secondMarker, today);
            }
        }

        public void FillRow(List<RewardEntry> rewards, int rowIndex)
        {
            PricedItemSlot[] slots = rows[rowIndex].slots;
            for (int k = 0; k < rewards.Count && k < slots.Length; k++)
            {
                PricedItemSlot slot = slots[k];
                slot.GameObjectGetter().SetActive(true);
                bool item = ItemTables.Items != null && ItemTables.Items.HasRow(rewards[k].itemId);
                // A reward that is no item (gold, diamonds) shows its currency's icon and amount.
                if (item)
                {
                    var shown = new ClientItem();
                    shown.Load(rewards[k].itemId);
                    slot.Show(shown);
                }
                else if (rewards[k].kind <= 0 || rewards[k].kind == DailyRewardTable.ItemKind)
                    continue;
                else
                    slot.SetIcon(RewardIcons.CurrencyIcon(rewards[k].kind));
                UITextWidget count = slot.GetCountText();
                if (count != null)
                {
                    count.SetText(RewardIcons.CellText(rewards[k]));
                    count.SetDepth(CountDepth);
                }
            }
        }

        public void OnClaimClicked(GameObject button)
        {
            Transform parent = button != null ? button.transform.parent : null;
            DailyRewardRow row = parent != null ? parent.GetComponent<DailyRewardRow>() : null;
            if (row != null)
                MsgSender.Send11004(row.day);
        }

        // A day outside the rows changes no row; its rewards are still shown.
        public void OnClaimConfirmed(int day)
        {
            if (day >= 1 && day <= rows.Length)
            {
                ShowStatus(rows[day - 1], ClaimedTextId, false, Plain);
                Hub.dailyRewardRecord.claimedToday = 1;
            }
            foreach (RewardGroup group in Hub.dailyRewardRecord.GroupsOf(day))
                new TimedTip().ShowAt(Format(ExlTableSet.LookupText(NoticeTextId), "", ListTextJoiner.Join(group.entries)),
                    ExlTableSet.LookupText(NoticeSecondTextId), noticeParent, null, NoticeDepth);
            if (listener != null)
                listener.SendMessage(ClaimedMessage, null, UIMessages.DontRequireReceiver);
        }

        static void ShowStatus(DailyRewardRow row, int textId, bool claimable, Color colour)
        {
            if (row.statusLabel != null)
            {
                row.statusLabel.SetText(GameEventHub.GetTextOrEmpty(textId) ?? "");
                row.statusLabel.SetSecondColor(colour);
            }
            WidgetSetters.Enabled(row.claimButton, claimable);
        }

        // A text with more places than arguments shows as it is rather than failing the screen.
        static string Format(string text, params object[] args) { return GameEventHub.FormatOrRaw(text ?? "", args); }
    }
}
