// One stage of a copy on the stage list: its texts and picture, the entries left (following the
// hub's stage records), buying more entries (10620) and entering the stage (10601).
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Copies
{
    public class CopyStageCard : MonoBehaviour
    {
        public const int StageKindCategory = 1;
        public const string EntriesSprite = "stage entries";
        public const string NoEntriesSprite = "stage no entries";
        public const string EmptyPrefix = "[ff0000]", EmptySuffix = "[-]";
        public const int EntriesText = 9714, LimitText = 9231, PriceText = 6004, LevelText = 2018;
        public const int EntryPriceStep = 50;

        public UITextWidget nameLabel, infoLabel, kindLabel, extraLabel, entriesLabel;
        public GameObject entriesIcon;
        public UIImageWidget stageImage;
        public int stageId;
        public int boughtCount = -1;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static CopyScreenTables Tables { get { return CopyScreenTables.Instance; } }

        void OnEnable() { Hub.StageCountsChanged += OnStageCountsChanged; }

        void OnDisable() { Hub.StageCountsChanged -= OnStageCountsChanged; }

        public void Setup(int stageId)
        {
            this.stageId = stageId;
            ExlRow_kx row = Tables.StageRow(stageId);
            WidgetSetters.Text(nameLabel, Tables.StageText(row, "name"));
            WidgetSetters.Text(infoLabel, Tables.StageText(row, "info"));
            string digits = stageId.ToString(CultureInfo.InvariantCulture);
            if (Tables.StageKinds != null)
                WidgetSetters.Text(kindLabel, Tables.StageKindLabel(StageKindCategory, digits[digits.Length - 1]));
            WidgetSetters.Text(extraLabel, Tables.StageText(row, "extra"));
            ShowEntries(Hub.FindStageCount(stageId), true);
            if (stageImage != null)
                stageImage.SetSpriteName(Tables.StageText(row, "picture"));
        }

        void ShowEntries(StageCountRecord record, bool setIcon)
        {
            int count = 0;
            if (record != null)
            {
                count = record.remaining;
                boughtCount = record.bought;
            }
            UIImageWidget icon = entriesIcon != null ? entriesIcon.GetComponent<UIImageWidget>() : null;
            if (icon != null && (setIcon || entriesIcon.activeSelf))
                icon.SetSpriteName(count != 0 ? EntriesSprite : NoEntriesSprite);
            WidgetSetters.Text(entriesLabel, EntriesLine(count));
        }

        // "Entries left: n", its 0 in red.
        public static string EntriesLine(int count)
        {
            object shown = count != 0 ? (object)count.ToString(CultureInfo.InvariantCulture) : EmptyPrefix + "0" + EmptySuffix;
            return CopyTexts.Format(EntriesText, shown);
        }

        public void OnStageCountsChanged()
        {
            StageCountRecord record = Hub.FindStageCount(stageId);
            if (record != null)
                ShowEntries(record, false);
        }

        public int EntryPrice() { return EntryPrice(boughtCount); }

        // A stage the hub holds no record of has bought nothing yet: it is priced by the first step.
        public static int EntryPrice(int bought) { return System.Math.Max(0, bought) * EntryPriceStep + EntryPriceStep; }

        public void BuyEntries() { OfferEntries(boughtCount, GameObjectGetter(), ConfirmBuyEntries); }

        // More entries of a stage: past the day's purchases the notice that none can be bought, else
        // the price asked under the parent, whose confirmation buys them.
        public static void OfferEntries(int bought, GameObject parent, System.Action confirm)
        {
            if (bought >= Hub.copyLimits.StagePurchases(Hub.privilegeLevel))
            {
                GameEventHub.RaiseTextMessage(LimitText, new object[0]);
                return;
            }
            string text = CopyTexts.Format(PriceText, EntryPrice(bought));
            new Toast().ShowWithOptions(text, parent, confirm, null, Toast.NoDepth);
        }

        public void ConfirmBuyEntries() { MsgSender.Send10620(stageId); }

        public void Enter()
        {
            ExlRow_kx row = Tables.StageRow(stageId);
            int required = Tables.StageInt(row, "level");
            if (GameEventHub.GetPlayerLevel() < required)
            {
                GameEventHub.RaiseTextMessage(LevelText, new object[] { required });
                return;
            }
            GameEventHub hub = Hub;
            hub.stageEntry.stageId = stageId;
            int kind = Tables.StageInt(row, "kind");
            if (kind >= 1 && kind <= 4)
                hub.stageEntry.difficulty = kind;
            GameEventHub.copyEntryPending = true;
            MsgSender.Send10601(stageId);
        }
    }
}
