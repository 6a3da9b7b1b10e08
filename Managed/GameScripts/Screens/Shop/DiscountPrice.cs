// The price of a discounted item: the smallest whole number not below price x rate / 10000 (the rate
// in ten-thousandths). The product is formed exactly before the one division, so a rate that
// divides evenly gives its exact price (99 at 7500 is 75, 100 at 700 is 7).
using System;

namespace GameScripts.Screens.Shop
{
    public static class DiscountPrice
    {
        public const double RateUnit = 10000.0;

        public static int Of(int price, int rate) { return (int)Math.Ceiling((long)price * rate / RateUnit); }
    }
}
