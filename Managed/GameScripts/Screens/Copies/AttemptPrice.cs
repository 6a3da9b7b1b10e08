// The price of the next bought attempt (copy or timed activity) by the purchases made so far: the
// price of the day's next purchase.
using GameScripts.Screens.Common;

namespace GameScripts.Screens.Copies
{
    public static class AttemptPrice
    {
        public static int ForPurchases(int bought) { return PurchasePrice.ForPurchase(bought + 1); }
    }
}
