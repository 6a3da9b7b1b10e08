// One offer of the limited shop: the item (its id by the player's job), its price in one currency
// and an optional second price, the count per purchase and a buy button that sends the record as
// request 11504 at once. After a purchase the row shows the green text and takes the counters of the
// shop's stored record with the same ids, count, second-price flag and currency.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class LimitedGoodsRow : MonoBehaviour
    {
        public const int BoughtText = 9132;
        public const int CountDepth = 1026;
        public const int Unlimited = -1;
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public static readonly Color FloatColor = new Color(0, 1, 0, 1);
        public static readonly Vector3 FloatOffset = new Vector3(0, 20, 0);

        public GameObject secondPriceMark;
        public GameObject secondPriceBack;
        public UIImageWidget secondPriceIcon;
        public UITextWidget secondPriceLabel;
        public UITextWidget nameLabel;
        public UITextWidget priceLabel;
        public UIStateButton buyButton;
        public ItemSlotEx itemSlot;
        public UITextWidget countLabel;
        public GameObject floatParent;
        public UIImageWidget currencyIcon;
        public StructItemCountStr record;
        public int itemId;
        public int count;
        public bool hasSecondPrice;
        public int currency;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        public static string CurrencySpriteName(int currencyKind) { return ShopCurrencySprites.For(currencyKind); }

        public void Fill(StructItemCountStr offer)
        {
            record = offer;
            itemId = LimitedGoodsItemId.For(offer.Field1, ItemPlayer.ClassNumber);
            var seed = new ClientItemSeed();
            if (seed.Load(itemId) && nameLabel != null)
            {
                nameLabel.SetText(seed.GetName());
                nameLabel.SetColor(seed.GetQualityColor());
            }
            if (currencyIcon != null)
                currencyIcon.SetSpriteName(CurrencySpriteName(offer.Field5));
            if (priceLabel != null)
                priceLabel.SetText(AmountText.Format(offer.Field6));
            bool second = offer.Field7;
            foreach (GameObject part in new[] { secondPriceMark, secondPriceBack })
                if (part != null)
                    part.SetActive(second);
            foreach (Component part in new Component[] { secondPriceIcon, secondPriceLabel })
                if (part != null)
                    part.GameObjectGetter().SetActive(second);
            if (second)
            {
                if (secondPriceIcon != null)
                    secondPriceIcon.SetSpriteName(CurrencySpriteName(offer.Field5));
                if (secondPriceLabel != null)
                    secondPriceLabel.SetText(AmountText.Format(offer.Field8));
            }
            hasSecondPrice = second;
            currency = offer.Field5;
            var item = new ClientItem();
            item.Init(itemId, 0, 0, "", true);
            item.valueA = 1;
            if (itemSlot != null)
                itemSlot.Show(item);
            count = offer.Field2;
            if (countLabel != null)
            {
                countLabel.SetText(count.ToString(CultureInfo.InvariantCulture));
                countLabel.SetDepth(CountDepth);
            }
            RefreshBuyState(offer);
        }

        public void Buy()
        {
            if (record != null)
                MsgSender.Send240(record);
        }

        public void ShowBought(StructItemCountStr bought)
        {
            RisingTextPopup.Spawn(FloatingTextPrefab, floatParent, ExlTableSet.GetTextOr(BoughtText, ""), FloatColor, FloatOffset);
            RefreshBuyState(bought);
        }

        public void RefreshBuyState(StructItemCountStr offer)
        {
            if (buyButton != null)
                buyButton.SetEnabled(offer.Field3 == Unlimited || offer.Field4 < offer.Field3);
            List<StructItemCountStr> goods = Hub.battleRoomState.goods;
            if (goods == null)
                return;
            foreach (StructItemCountStr entry in goods)
                if (entry.Field1 == offer.Field1 && entry.Field2 == offer.Field2 && entry.Field7 == offer.Field7 && entry.Field5 == offer.Field5)
                {
                    entry.Field3 = offer.Field3;
                    entry.Field4 = offer.Field4;
                    entry.Field1 = offer.Field1;
                    entry.Field2 = offer.Field2;
                    break;
                }
        }
    }
}
