// The currency icons of the shop window: one sprite for each currency 0, 1, 5 and 6, a default one
// for any other.
namespace GameScripts.Screens.Shop
{
    public static class ShopCurrencySprites
    {
        public const string Currency0 = "shop_coin";
        public const string Currency1 = "shop_gem";
        public const string Currency5 = "shop_medal";
        public const string Currency6 = "shop_token";
        public const string Default = "shop_price";

        public static string For(int currency)
        {
            switch (currency)
            {
                case 0: return Currency0;
                case 1: return Currency1;
                case 5: return Currency5;
                case 6: return Currency6;
                default: return Default;
            }
        }
    }
}
