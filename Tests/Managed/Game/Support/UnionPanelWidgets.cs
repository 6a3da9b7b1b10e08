// The union draw, donation, exchange and skill panels made in code on the union bench: each panel's
// widgets, labels and row prefabs (kept inactive) under a holder that starts when activated.
using System.Collections.Generic;
using System.Linq;
using GameScripts.Screens.Common;
using GameScripts.Screens.Items;
using GameScripts.Screens.Unions;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameScreenBench
{
    public static class UnionPanelWidgets
    {
        public static UITextWidget Text(GameObject parent, string name) { return RewardWidgets.TextUnder(parent, name); }

        public static NumberLabel Number(GameObject parent, string name)
        {
            UITextWidget text = Text(parent, name);
            var label = text.GameObjectGetter().AddComponentOfType<NumberLabel>();
            label.label = text;
            label.refreshOnStart = false;
            return label;
        }

        public static UITextSetter Caption(GameObject parent, string name)
        {
            UITextWidget text = Text(parent, name);
            var caption = text.GameObjectGetter().AddComponentOfType<UITextSetter>();
            caption.textWidget = text;
            return caption;
        }

        static GameObject Holder(ScreenBench bench, string name)
        {
            GameObject holder = bench.Child(name);
            holder.SetActiveRecursively(false);
            return holder;
        }

        // A row prefab beside the panel (its scripts have no start-up steps).
        static GameObject Prefab(ScreenBench bench, string name) { return bench.Child(name); }

        static T Started<T>(GameObject holder, T panel) where T : Component
        {
            holder.SetActiveRecursively(true);
            ScriptedInput.Frame();
            return panel;
        }

        // Frames of a tenth of a second each for the seconds given.
        public static void Seconds(double seconds)
        {
            for (double passed = 0; passed < seconds - 1e-9; passed += 0.1)
                ScriptedInput.Frame(0.1);
        }

        public static UnionDrawPanel Draw(ScreenBench bench)
        {
            GameObject holder = Holder(bench, "union draw");
            var panel = holder.AddComponentOfType<UnionDrawPanel>();
            panel.historyGrid = UIKitTools.AddChild(holder);
            panel.historyGrid.AddComponentOfType<UIGridLayout>();
            GameObject row = Prefab(bench, "history row");
            row.AddComponentOfType<TextRow>().label = Text(row, "text");
            panel.historyRowPrefab = row;
            for (int i = 0; i < 3; i++)
            {
                panel.slotNames.Add(Text(holder, "slot name " + i));
                panel.slotPortraits.Add(UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(holder)));
            }
            panel.contributionLabel = Number(holder, "contribution");
            panel.joinCaption = Caption(holder, "join caption");
            panel.joinButton = RewardWidgets.Button(UIKitTools.AddChild(holder));
            return Started(holder, panel);
        }

        public static UnionDonationPanel Donation(ScreenBench bench)
        {
            GameObject holder = Holder(bench, "union donation");
            var panel = holder.AddComponentOfType<UnionDonationPanel>();
            panel.captionBalanceC = Text(holder, "caption C");
            panel.balanceCLabel = Number(holder, "balance C");
            panel.captionContribution = Text(holder, "caption contribution");
            panel.contributionLabel = Number(holder, "contribution");
            panel.captionBalanceA = Text(holder, "caption A");
            panel.balanceALabel = Number(holder, "balance A");
            panel.captionFunds = Text(holder, "caption funds");
            panel.fundsLabel = Number(holder, "funds");
            panel.titleA = Text(holder, "title A");
            panel.gainA = Text(holder, "gain A");
            panel.rateA = Text(holder, "rate A");
            panel.donateCaptionA = Caption(holder, "donate A");
            panel.amountLabelA = Text(holder, "amount A");
            panel.captionMiddle = Text(holder, "middle");
            panel.titleB = Text(holder, "title B");
            panel.gainB = Text(holder, "gain B");
            panel.rateB = Text(holder, "rate B");
            panel.donateCaptionB = Caption(holder, "donate B");
            panel.amountLabelB = Text(holder, "amount B");
            return Started(holder, panel);
        }

        public static UnionExchangeWindow Exchange(ScreenBench bench)
        {
            GameObject holder = Holder(bench, "union exchange");
            var window = holder.AddComponentOfType<UnionExchangeWindow>();
            window.grid = UIKitTools.AddChild(holder);
            window.cellPrefab = ExchangeCellPrefab(bench);
            window.titleCaption = Caption(holder, "title");
            window.contributionLabel = Number(holder, "contribution");
            window.balanceALabel = Number(holder, "balance A");
            window.balanceBLabel = Number(holder, "balance B");
            return Started(holder, window);
        }

        // The exchange cell prefab: buy button, item slot, name, price, currency icon, effect anchor.
        public static GameObject ExchangeCellPrefab(ScreenBench bench)
        {
            GameObject cell = Prefab(bench, "exchange cell");
            var script = cell.AddComponentOfType<UnionExchangeCell>();
            script.buyButton = RewardWidgets.Button(UIKitTools.AddChild(cell));
            script.itemSlot = ItemBench.Slot<ItemSlotEx>(UIKitTools.AddChild(cell));
            script.nameLabel = Text(cell, "name");
            script.priceLabel = Text(cell, "price");
            script.currencyIcon = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(cell));
            script.effectAnchor = UIKitTools.AddChild(cell);
            return cell;
        }

        public static UnionSkillPanel Skills(ScreenBench bench)
        {
            GameObject holder = Holder(bench, "union skills");
            var panel = holder.AddComponentOfType<UnionSkillPanel>();
            panel.skillGrid = UIKitTools.AddChild(holder);
            panel.effectList = UIKitTools.AddChild(holder);
            GameObject cell = Prefab(bench, "skill cell");
            var script = cell.AddComponentOfType<UnionSkillCell>();
            script.nameLabel = Text(cell, "name");
            script.levelLabel = Text(cell, "level");
            script.levelTextLabel = Text(cell, "level text");
            script.actionCaption = Caption(cell, "action");
            script.costLabel = Text(cell, "cost");
            script.iconWidget = UIKitTools.AddWidget<UIImageWidget>(UIKitTools.AddChild(cell));
            script.effectAnchor = UIKitTools.AddChild(cell);
            panel.cellPrefab = cell;
            GameObject effectRow = Prefab(bench, "effect row");
            effectRow.AddComponentOfType<UITextWidget>();
            panel.effectRowPrefab = effectRow;
            panel.contributionLabel = Number(holder, "contribution");
            panel.captionLabel = Text(holder, "caption");
            return Started(holder, panel);
        }

        // The fixture texts these panels format with one argument read "T<id>|{0}".
        public static void OneArgument(params int[] ids)
        {
            foreach (int id in ids)
                FixtureTexts.SetRow(id, "T" + id + "|{0}", 0);
        }

        public static string One(int id, object argument) { return "T" + id + "|" + System.Convert.ToString(argument, System.Globalization.CultureInfo.InvariantCulture); }

        // Texts beyond the fixture table's ids (the land screens' 20000s): "T<id>|{0}|{1}" unless given.
        public static void AddTexts(Dictionary<int, string> texts)
        {
            ExlTable table = ExlTableSet.MessageTable;
            var rows = new List<ExlRow_kx>(table.rows);
            foreach (KeyValuePair<int, string> text in texts)
                rows.Add(new ExlRow_kx(new object[] { text.Key, text.Value ?? FixtureTexts.Format(text.Key), 0, 0 }));
            table.rows = rows.ToArray();
            table.idIndex = null;
            table.BuildIdIndex();
        }

        public static void AddTexts(params int[] ids) { AddTexts(ids.ToDictionary(id => id, id => (string)null)); }

        // A text shown without arguments.
        public static string Raw(int id) { return FixtureTexts.Format(id); }

        public static string[] Texts<T>(T[] items, System.Func<T, string> text) { return items.Select(text).ToArray(); }
    }
}
