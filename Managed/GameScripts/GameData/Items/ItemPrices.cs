// An item's prices from the item table: the price (its buying price), the exchange price and the
// price's currency kind, read from the columns of those names when the table has them (0 and -1
// otherwise, and for an item without a row).
using GameScripts.Tables;

namespace GameScripts.GameData.Items
{
    public static class ItemPrices
    {
        public const string PriceColumn = "buyPrice";
        public const string ExchangePriceColumn = "exchangePrice";
        public const string CurrencyColumn = "priceCurrency";
        public const int NoCurrency = -1;

        public static int GetPrice(int itemId) { return Cell(itemId, PriceColumn, 0); }

        public static int GetExchangePrice(int itemId) { return Cell(itemId, ExchangePriceColumn, 0); }

        public static int GetPriceCurrency(int itemId) { return Cell(itemId, CurrencyColumn, NoCurrency); }

        static int Cell(int itemId, string column, int absent)
        {
            ExlTable items = ItemTables.Items;
            int position;
            if (items == null || !items.TryGetColumnIndex(column, out position) || !items.HasRow(itemId))
                return absent;
            object cell = items.GetCell(itemId, position);
            return cell is int ? (int)cell : absent;
        }
    }
}
