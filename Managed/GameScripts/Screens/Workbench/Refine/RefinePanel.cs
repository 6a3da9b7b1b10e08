// The refine page: the lines of the stone in the chosen slot with their lock rows, the price of a
// reroll by the number of locked lines (or the free-reroll text while free rerolls are left), the
// stone and its three suite bonuses, green as far as the worked equipment's pieces of the suite
// reach. The server's answers to the reroll, lock and keep requests raise the slots-changed event,
// on which the page redraws.
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Workbench
{
    public class RefinePanel : MonoBehaviour
    {
        public const int StockTooLowTextId = 8009;
        public const int PriceTextId = 8006;
        public const int FreeRerollTextId = 8011;
        public const int EmptyBonusTextId = 8014;
        // The player counter of today's rerolls (counter 14 holds the claimed level rewards).
        public const int RerollsUsedCounter = 15;
        public static readonly string[] BonusSuffixes = { " (2)", " (4)", " (6)" };
        public static readonly Color Green = new Color(0f, 1f, 0f, 1f);

        // (material, fallback, gold) of a reroll by the number of locked lines.
        public static readonly int[][] PriceTable = { new[] { 1, 10, 10000 }, new[] { 3, 30, 30000 }, new[] { 9, 90, 90000 } };
        static readonly int[] NoPrice = { 0, 0, 0 };

        public RefineLineRow[] lineRows;
        public UITextWidget costLabel;
        public ItemSlot stoneSlot;
        public Object unused;
        public UIStateButton refineButton;
        public List<GameObject> bonusLabels;
        public UITextWidget nameLabel;
        public ClientItem shownStone;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static RefineSlotContext Context { get { return Hub.refineSlotContext; } }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }

        public void Prepare() { Refresh(); }
        public void SetUp() { Hub.RefineSlotsChanged += OnSlotsChanged; }
        public void TearDown() { Hub.RefineSlotsChanged -= OnSlotsChanged; }
        public void OnSlotsChanged() { Refresh(); }

        public void Refresh()
        {
            RefineSlotContext context = Context;
            RefineSlotRecord record = context.GetSlotRecord(context.chosenItemId, context.chosenSlot);
            if (record == null)
                return;
            ShowLines(record.lines);
            UpdatePrice(record.lines);
            UpdateRefineButton();
        }

        public void UpdateRefineButton()
        {
            if (refineButton != null)
                refineButton.SetEnabled(Context.choiceKind == RefineSlotPanel.ChooseStoneKind);
        }

        // The last open line cannot be locked while two lines are closed or locked.
        public void ShowLines(List<RefineLineRecord> lines)
        {
            int closed = 0, blocked = 0, lastOpen = 0;
            foreach (RefineLineRecord line in lines)
            {
                RefineLineRow row = Row(line.lineIndex);
                if (row != null)
                {
                    row.SetData(line);
                    row.SetEnabled(true);
                }
                if (line.state == RefineLineRecord.Closed)
                {
                    closed++;
                    blocked++;
                    if (closed > 1 && row != null)
                        row.HideClosedMarker();
                }
                else if (line.state == RefineLineRecord.Locked)
                    blocked++;
                else if (line.state == RefineLineRecord.Open)
                    lastOpen = line.lineIndex;
            }
            RefineLineRow last = Row(lastOpen);
            if (blocked >= 2 && last != null)
                last.SetEnabled(false);
        }

        RefineLineRow Row(int index) { return lineRows != null && index >= 0 && index < lineRows.Length ? lineRows[index] : null; }

        public static int CountLockedLines(List<RefineLineRecord> lines)
        {
            int locked = 0;
            foreach (RefineLineRecord line in lines)
                if (line.state == RefineLineRecord.Locked)
                    locked++;
            return locked;
        }

        public void UpdatePrice(List<RefineLineRecord> lines)
        {
            int locked = CountLockedLines(lines);
            if (Context.GetStoneItem(Context.chosenItemId) == null)
                return;
            ShowPrice(locked, PriceTable);
        }

        public static int[] PriceFor(int locked, int[][] table) { return locked >= 0 && locked < table.Length ? table[locked] : NoPrice; }

        public static int FreeRerolls { get { return Singleton<ClientConfig>.instance.setting08; } }

        public void ShowPrice(int locked, int[][] table)
        {
            int[] price = PriceFor(locked, table);
            int used = Hub.GetPlayerCount(RerollsUsedCounter);
            string text;
            if (FreeRerolls - used <= 0)
                text = Hub.refineMaterialCount < price[0]
                    ? Format(StockTooLowTextId, price[1], price[2])
                    : Format(PriceTextId, price[0], price[2]);
            else
                text = Format(FreeRerollTextId, FreeRerolls);
            WidgetSetters.TextOrKeep(costLabel, text);
        }

        static string Format(int textId, params object[] args) { return GameEventHub.FormatOrRaw(ExlTableSet.GetText(textId) ?? "", args); }

        public void ShowStone(int stoneId)
        {
            var stone = new ClientItem();
            stone.Init(stoneId, 0, 0, "", true);
            stone.valueA = 0;
            if (stoneSlot != null)
                stoneSlot.Show(stone);
            if (nameLabel != null)
            {
                nameLabel.SetText(stone.GetName());
                nameLabel.SetColor(stone.GetQualityColor());
            }
            shownStone = stone;
        }

        // The labels show the stone's two-, four- and six-piece suite bonuses, each label its
        // collection's last entry.
        public void ShowSuiteBonuses()
        {
            if (shownStone == null)
                return;
            for (int i = 0; i < BonusCount; i++)
                SetBonus(i, ExlTableSet.GetText(EmptyBonusTextId), RefineLineText.Grey);
            AttachmentRecord suite = shownStone.attachRecord;
            if (suite != null)
            {
                List<ItemAttr>[] byLabel = { suite.twoPieceAttrs, suite.fourPieceAttrs, suite.sixPieceAttrs };
                for (int i = 0; i < BonusCount; i++)
                    if (byLabel[i] != null)
                        foreach (ItemAttr entry in byLabel[i])
                            SetBonus(i, entry.GetText() + BonusSuffixes[i], RefineLineText.Grey);
            }
            if (Context.choiceKind != RefineSlotPanel.ChooseStoneKind)
                return;
            int pieces = Context.CountSuitePieces(shownStone.GetId());
            int active = RefineSlotContext.ActiveSuiteBonuses(pieces);
            if (active == 0)
                return;
            for (int i = 0; i < BonusCount; i++)
                SetBonusColour(i, i < active ? Green : RefineLineText.Grey);
        }

        const int BonusCount = 3;

        void SetBonus(int index, string text, Color colour)
        {
            UITextWidget label = BonusLabel(index);
            if (label == null)
                return;
            label.SetText(text);
            label.SetColor(colour);
        }

        void SetBonusColour(int index, Color colour)
        {
            UITextWidget label = BonusLabel(index);
            if (label != null)
                label.SetColor(colour);
        }

        UITextWidget BonusLabel(int index)
        {
            if (bonusLabels == null || index >= bonusLabels.Count || bonusLabels[index] == null)
                return null;
            return bonusLabels[index].GetComponent<UITextWidget>();
        }
    }

    // Asks for confirmation with the price of the refine units, then sends the reroll (10903).
    public class RefineConfirmButton : MonoBehaviour
    {
        public const int ConfirmTextId = 8015;
        public const int UnitPrice = 20;

        public Object unused;
        public int unitCount;

        public void OnPress()
        {
            string text = GameEventHub.FormatOrRaw(ExlTableSet.GetText(ConfirmTextId) ?? "", new object[] { unitCount * UnitPrice });
            new GameScripts.Screens.Notices.Toast().ShowWithOptions(text, GameObjectGetter(), SendRefine, null, GameScripts.Screens.Notices.Toast.NoDepth);
        }

        public static void SendRefine()
        {
            RefineSlotContext context = Singleton<GameEventHub>.instance.refineSlotContext;
            MsgSender.Send10903(context.chosenItemId, context.chosenSlot, context.choiceKind);
        }
    }

    // Keeps the rolled lines (10905).
    public class RefineKeepButton : MonoBehaviour
    {
        public void OnPress()
        {
            RefineSlotContext context = Singleton<GameEventHub>.instance.refineSlotContext;
            MsgSender.Send10905(context.chosenItemId, context.chosenSlot, context.choiceKind);
        }
    }
}
