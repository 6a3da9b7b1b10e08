// The shop window's pages made in code on the screen bench: the mall panel with its four grids, its
// balance bar and its goods cell prefab (badges, labels, item slot, buy and try-on buttons); and the
// item table's price columns that the shop reads (the price currency and the second price), which
// the sample table lacks.
using System.Collections.Generic;
using System.Linq;
using GameScripts.GameData.Items;
using GameScripts.Screens.Items;
using GameScripts.Screens.Shop;
using GameScripts.Tables;
using NUnit.Framework;
using TarnuEngine;
using UIKit;
using UIKitTestSupport;

namespace GameScreenBench
{
    public static class ShopWidgets
    {
        // The item table with the second price and currency columns (0 and -1 where not given).
        public static void AddPriceColumns(Dictionary<int, object[]> values)
        {
            ExlTable table = ItemTables.Items;
            int first = table.columns.Values.Max() + 1;
            table.columns[ItemPrices.ExchangePriceColumn] = first;
            table.columns[ItemPrices.CurrencyColumn] = first + 1;
            foreach (ExlRow_kx row in table.rows)
            {
                var cells = new List<object>(row.cells);
                while (cells.Count < first)
                    cells.Add(null);
                object[] added;
                cells.AddRange(values.TryGetValue((int)row.cells[0], out added) ? added : new object[] { 0, -1 });
                row.cells = cells.ToArray();
            }
        }

        public static void SetItemCell(int id, string column, object value)
        {
            int position;
            Assert.IsTrue(ItemTables.Items.TryGetColumnIndex(column, out position), "the item table has " + column);
            ItemTables.Items.GetRow(id).cells[position] = value;
        }

        static GameObject Under(GameObject parent, string name)
        {
            GameObject child = UIKitTools.AddChild(parent);
            child.name = name;
            return child;
        }

        static UITextWidget Text(GameObject parent, string name) { return RewardWidgets.TextUnder(parent, name); }

        // The goods cell prefab, beside the panel.
        public static GameObject CellPrefab(ScreenBench bench)
        {
            GameObject prefab = bench.Child("goods cell");
            prefab.AddComponentOfType<UIDragObject>();
            var cell = prefab.AddComponentOfType<MallGoodsCell>();
            cell.tagBadge1 = Under(prefab, "badge1");
            cell.tagBadge2 = Under(prefab, "badge2");
            cell.tagBadge3 = Under(prefab, "badge3");
            cell.nameLabel = Text(prefab, "name");
            cell.priceLabel = Text(prefab, "price");
            cell.fullPriceLabel = Text(prefab, "full price");
            cell.kindMarker = Under(prefab, "kind");
            cell.namedChild = Under(prefab, "named");
            cell.strikeLine = Under(prefab, "strike");
            cell.currencyIcon = UIKitTools.AddWidget<UIImageWidget>(Under(prefab, "currency"));
            cell.fullPriceIcon = Under(prefab, "full price icon");
            cell.itemIdLabel = Text(prefab, "item id");
            cell.stockBadge = Under(prefab, "stock");
            cell.stockLabel = Text(prefab, "stock count");
            cell.timeLabel = Text(prefab, "time");
            cell.floatAnchor = Under(prefab, "float");
            ItemBench.Slot<ItemSlotEx>(Under(prefab, "slot"));
            prefab.AddComponentOfType<MallBuyButton>().cell = cell;
            prefab.AddComponentOfType<MallTryOnButton>().cell = cell;
            return prefab;
        }

        // The mall panel with its pages, grids and labels; it builds its cells when started.
        public static MallPanel Mall(ScreenBench bench)
        {
            GameObject holder = bench.Child("mall");
            holder.SetActiveRecursively(false);
            var mall = holder.AddComponentOfType<MallPanel>();
            mall.page1 = Under(holder, "page1");
            mall.page2 = Under(holder, "page2");
            mall.page3 = Under(holder, "page3");
            mall.page4 = Under(holder, "page4");
            mall.page5 = Under(holder, "page5");
            mall.page6 = Under(holder, "page6");
            mall.gridCategory1 = Under(mall.page1, "grid1").transform;
            mall.gridCategory2 = Under(mall.page2, "grid2").transform;
            mall.gridCategory3 = Under(mall.page3, "grid3").transform;
            mall.gridCategory4 = Under(mall.page4, "grid4").transform;
            mall.cellPrefab = CellPrefab(bench);
            mall.normalSwitchObject = Under(holder, "normal");
            mall.saleSwitchObject = Under(holder, "sale");
            mall.privilegeMarker = Under(holder, "privilege");
            mall.balanceALabel = Text(holder, "balance A");
            mall.balanceBLabel = Text(holder, "balance B");
            mall.balanceCLabel = Text(holder, "balance C");
            mall.balanceDLabel = Text(holder, "balance D");
            mall.contributionLabel = Text(holder, "contribution");
            GameObject tab = Under(holder, "union tab");
            mall.unionTabButton = RewardWidgets.Button(tab);
            mall.unionTabImage = mall.unionTabButton.image;
            mall.unionTabLabel = Text(holder, "union tab label");
            holder.SetActiveRecursively(true);
            ScriptedInput.Frame();
            return mall;
        }

        public static MallGoodsCell CellOf(MallPanel mall, int goodsId) { return mall.cells.First(c => c != null && c.goodsId == goodsId); }
    }
}
