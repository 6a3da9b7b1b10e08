// The day's exchange limit of a union level: the level row's exchange-limit cell, 20 without the row
// (the one default of every screen that shows the limit).
using GameScripts.Tables;

namespace GameScripts.Screens.Unions
{
    public partial class UnionTables
    {
        public const string ExchangeLimitColumn = "exchangeLimit";
        public const int DefaultExchangeLimit = 20;

        public int ExchangeLimit(int level)
        {
            ExlRow_kx row = LevelRow(level);
            return row != null ? LevelInt(row, ExchangeLimitColumn) : DefaultExchangeLimit;
        }
    }
}
