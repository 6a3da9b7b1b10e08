// One row of the discount sale page: the item, its full and discounted prices, its limit line and a
// buy button that asks for confirmation in the item's currency (1 or 6) before it sends 12220. The
// discounted price is kept as a number, so the confirmation names it whatever its label shows.
using System;
using GameScripts.GameData;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class DiscountGoodsRow : MonoBehaviour
    {
        public UIImageWidget priceBack;
        public UITextWidget limitLabel;
        public UITextWidget nameLabel;
        public UITextWidget fullPriceLabel;
        public UITextWidget priceLabel;
        public GameObject currency1IconA;
        public GameObject currency1IconB;
        public GameObject currency6IconA;
        public GameObject currency6IconB;
        public GameObject floatParent;
        public GameObject noticeParent;
        public UIStateButton buyButton;
        public Behaviour strikeLine;
        public MallPanel mallPanel;
        public int itemId;
        public int currency;
        public int remaining;
        public int limitType = DiscountLimit.Unavailable;
        public int salePrice;

        // One purchase confirmed: a count limit goes down (0 disables the button), then the
        // balances and the green text.
        public void CountPurchase()
        {
            if (remaining > 0)
                remaining -= 1;
            if (limitType == DiscountLimit.ByTotal || limitType == DiscountLimit.ByDaily)
            {
                int shown = Math.Max(0, remaining);
                if (limitLabel != null)
                    limitLabel.SetText(GameDataText.Format(limitType == DiscountLimit.ByTotal ? DiscountLimit.TotalCountText : DiscountLimit.DailyCountText, shown));
                if (remaining < 1 && buyButton != null)
                    buyButton.SetEnabled(false);
            }
            AfterPurchase();
        }

        public void AfterPurchase()
        {
            MallPanel.RefreshBalances(mallPanel);
            ShowBoughtText();
        }

        public void ShowBoughtText()
        {
            RisingTextPopup.Spawn(LimitedGoodsRow.FloatingTextPrefab, floatParent, Tables.ExlTableSet.GetTextOr(LimitedGoodsRow.BoughtText, ""), LimitedGoodsRow.FloatColor, LimitedGoodsRow.FloatOffset);
        }

        public void OnBuyClick() { DiscountBuy.Ask(currency, salePrice, noticeParent, ConfirmBuy); }

        public void ConfirmBuy() { MsgSender.Send12220(itemId); }
    }
}
