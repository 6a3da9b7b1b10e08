// The discount purchase's confirmation: currency 1 with text 9138, currency 6 with text 9015, each
// naming the price; an item of any other currency is not sold on the discount pages.
using System;
using GameScripts.GameData;
using GameScripts.Screens.Notices;
using TarnuEngine;

namespace GameScripts.Screens.Shop
{
    public static class DiscountBuy
    {
        public static void Ask(int currency, int price, GameObject parent, Action confirm)
        {
            int textId;
            if (currency == 1)
                textId = MallBuyButton.Currency1Text;
            else if (currency == 6)
                textId = MallBuyButton.Currency6Text;
            else
                return;
            new Toast().ShowWithOptions(GameDataText.Format(textId, price), parent, confirm, null, Toast.NoDepth);
        }
    }
}
