// The price of the next bought attempt (copy or timed activity) by the purchases made so far.
namespace GameScripts.Screens.Copies
{
    public static class AttemptPrice
    {
        public static int ForPurchases(int bought)
        {
            int next = bought + 1;
            if (next < 1)
                return 0;
            if (next <= 5)
                return 20;
            if (next <= 20)
                return 40;
            if (next <= 45)
                return 80;
            return 200;
        }
    }
}
