// The price of the player's n-th purchase of the day (counted from 1): it rises in steps with the
// count; 0 for a count below 1.
namespace GameScripts.Screens.Common
{
    public static class PurchasePrice
    {
        public static int ForPurchase(int n)
        {
            if (n <= 0)
                return 0;
            if (n <= 5)
                return 20;
            if (n <= 20)
                return 40;
            if (n <= 45)
                return 80;
            return 200;
        }
    }
}
