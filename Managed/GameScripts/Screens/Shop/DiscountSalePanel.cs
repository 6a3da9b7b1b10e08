// The discount sale page of the shop window: one row per item of the sale that can still be bought,
// 200 apart downwards, built once at set-up while the sale is active; a purchase confirmed by the
// server (12221, Signal150) counts down the row's limit and shows the green text.
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Screens.Items;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class DiscountSalePanel : MonoBehaviour
    {
        public const string NoDiscountText = "-";
        public const string PlainPriceSprite = "sale_price_plain";
        public const string DiscountPriceSprite = "sale_price_off";
        public const float RowHeight = 200f;

        public GameObject grid;
        public GameObject rowPrefab;
        public GameObject noticeParent;
        public GameObject[] rows;
        public MallPanel mallPanel;
        public GameObject lastRowObject;
        public DiscountGoodsRow lastRow;
        public int rowCount;
        public int lastLimit;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static CountdownRecord Sale { get { return Hub.countdownRecord; } }

        void Start() { SetUp(); }
        void OnDestroy() { TearDown(); }

        public void SetUp()
        {
            Hub.Signal150 += OnPurchased;
            if (!Sale.changedFlag)
                return;
            rows = new GameObject[Sale.entries != null ? Sale.entries.Count : 0];
            Build();
        }

        public void TearDown() { Hub.Signal150 -= OnPurchased; }

        public void Build()
        {
            foreach (StructMallActivityItem record in Sale.GetAvailableEntries())
            {
                lastRowObject = grid != null && rowCount < rows.Length ? UIKitTools.AddChild(grid, rowPrefab) : null;
                if (lastRowObject == null)
                    return;
                rows[rowCount] = lastRowObject;
                lastRowObject.transform.LocalPositionSetter(new Vector3(0f, -RowHeight * rowCount, 0f));
                lastRow = lastRowObject.GetComponent<DiscountGoodsRow>();
                rowCount += 1;
                if (lastRow != null && ItemTables.Items.HasRow(record.Field1))
                    FillRow(lastRow, record);
            }
        }

        void FillRow(DiscountGoodsRow row, StructMallActivityItem record)
        {
            int itemId = record.Field1;
            var item = new ClientItem();
            item.Init(itemId, 0, 0, "", true);
            item.valueA = 1;
            ItemSlotEx slot = lastRowObject.GetComponent<ItemSlotEx>();
            if (slot != null)
                slot.Show(item);
            int basePrice = ItemPrices.GetPrice(itemId);
            row.salePrice = DiscountPrice.Of(basePrice, record.Field3);
            bool discounted = row.salePrice != basePrice;
            WidgetSetters.TextOrKeep(row.priceLabel, discounted ? row.salePrice.ToString(System.Globalization.CultureInfo.InvariantCulture) : NoDiscountText);
            if (row.strikeLine != null)
                row.strikeLine.enabled = discounted;
            if (row.priceBack != null)
                row.priceBack.SetSpriteName(discounted ? DiscountPriceSprite : PlainPriceSprite);
            row.currency = ItemPrices.GetPriceCurrency(itemId);
            bool currency6 = row.currency == 6;
            foreach (GameObject icon in new[] { row.currency6IconA, row.currency6IconB })
                WidgetSetters.Active(icon, currency6);
            foreach (GameObject icon in new[] { row.currency1IconA, row.currency1IconB })
                WidgetSetters.Active(icon, !currency6);
            WidgetSetters.TextOrKeep(row.nameLabel, ItemNameText(itemId));
            WidgetSetters.TextOrKeep(row.fullPriceLabel, basePrice.ToString(System.Globalization.CultureInfo.InvariantCulture));
            row.itemId = itemId;
            row.noticeParent = noticeParent;
            row.mallPanel = mallPanel;
            int hours = Sale.GetRemainingHours(record);
            row.limitType = DiscountLimit.KindOf(record.Field5, record.Field2, hours);
            WidgetSetters.TextOrKeep(row.limitLabel, DiscountLimit.Text(row.limitType, record.Field5, record.Field2, hours));
            if (row.buyButton != null)
                row.buyButton.SetEnabled(row.limitType != DiscountLimit.Unavailable);
            if (row.limitType == DiscountLimit.ByTotal || row.limitType == DiscountLimit.ByDaily)
                row.remaining = lastLimit = row.limitType == DiscountLimit.ByTotal ? record.Field5 : record.Field2;
        }

        public static string ItemNameText(int itemId)
        {
            var seed = new ClientItemSeed();
            return seed.Load(itemId) ? seed.GetColoredName() : "";
        }

        public void OnPurchased(int itemId)
        {
            if (rows == null)
                return;
            foreach (GameObject rowObject in rows)
            {
                if (rowObject == null)
                    return;
                DiscountGoodsRow row = rowObject.GetComponent<DiscountGoodsRow>();
                if (row != null && row.itemId == itemId)
                {
                    row.CountPurchase();
                    return;
                }
            }
        }
    }
}
