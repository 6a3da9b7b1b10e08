// One cell of the discount sale grid: the item with its normal and discounted prices, the currency
// icons, the limit line (count left, count left today or time left) and a buy button that asks for
// confirmation before it sends 12220. The discounted price is kept as a number for the confirmation.
using System.Globalization;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class DiscountGoodsCell : MonoBehaviour
    {
        public const string NoDiscountText = DiscountSalePanel.NoDiscountText;
        public const string PlainTagSprite = "sale_tag_plain";
        public const string DiscountTagSprite = "sale_tag_off";
        public const string Currency1Sprite = ShopCurrencySprites.Currency1;
        public const string Currency6Sprite = ShopCurrencySprites.Currency6;

        public UITextWidget priceLabel;
        public UITextWidget salePriceLabel;
        public UITextWidget limitLabel;
        public UIImageWidget currencyIconA;
        public UIImageWidget currencyIconB;
        public ItemSlotEx itemSlot;
        public UIStateButton buyButton;
        public Behaviour strikeMark;
        public UIImageWidget tagImage;
        public GameObject noticeParent;
        public int itemId;
        public int dailyCount;
        public int totalCount;
        public int hoursLeft;
        public double discountRate;
        public int currency;
        public int salePrice;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void Start() { SetUp(); }
        void OnDestroy() { TearDown(); }

        public void SetUp() { Hub.Signal150 += OnGoodsBought; }

        public void TearDown() { Hub.Signal150 -= OnGoodsBought; }

        public void Show(StructMallActivityItem record)
        {
            itemId = record.Field1;
            dailyCount = record.Field2;
            totalCount = record.Field5;
            discountRate = record.Field3 / DiscountPrice.RateUnit;
            hoursLeft = Hub.countdownRecord.GetRemainingHours(record);
            var item = new ClientItem();
            item.Init(itemId, 0, 0, "", true);
            item.valueA = 1;
            if (itemSlot != null)
                itemSlot.Show(item);
            int price = ItemPrices.GetPrice(itemId);
            WidgetSetters.TextOrKeep(priceLabel, price.ToString(CultureInfo.InvariantCulture));
            salePrice = DiscountPrice.Of(price, record.Field3);
            bool discounted = salePrice != price;
            WidgetSetters.TextOrKeep(salePriceLabel, discounted ? salePrice.ToString(CultureInfo.InvariantCulture) : NoDiscountText);
            if (strikeMark != null)
                strikeMark.enabled = discounted;
            if (tagImage != null)
                tagImage.SetSpriteName(discounted ? DiscountTagSprite : PlainTagSprite);
            WidgetSetters.Enabled(buyButton, true);
            currency = ItemPrices.GetPriceCurrency(itemId);
            if (currency == 1)
                SetIcons(Currency1Sprite, new Vector3(22f, 31f, 1f), new Vector3(0f, -100f, 0f), new Vector3(0f, -130f, 0f));
            else if (currency == 6)
                SetIcons(Currency6Sprite, new Vector3(38f, 33f, 1f), new Vector3(0f, -95f, 0f), new Vector3(0f, -125f, 0f));
            int kind = DiscountLimit.KindOf(totalCount, dailyCount, hoursLeft);
            WidgetSetters.TextOrKeep(limitLabel, DiscountLimit.Text(kind, totalCount, dailyCount, hoursLeft));
            if (kind == DiscountLimit.Unavailable && buyButton != null)
                buyButton.SetEnabled(false);
        }

        void SetIcons(string sprite, Vector3 scale, Vector3 positionA, Vector3 positionB)
        {
            foreach (UIImageWidget icon in new[] { currencyIconA, currencyIconB })
                if (icon != null)
                {
                    icon.SetSpriteName(sprite);
                    icon.TransformGetter().LocalScaleSetter(scale);
                }
            if (currencyIconA != null)
                currencyIconA.TransformGetter().LocalPositionSetter(positionA);
            if (currencyIconB != null)
                currencyIconB.TransformGetter().LocalPositionSetter(positionB);
        }

        public void OnGoodsBought(int boughtId)
        {
            if (boughtId == itemId)
                RisingTextPopup.Spawn(LimitedGoodsRow.FloatingTextPrefab, noticeParent, ExlTableSet.GetTextOr(LimitedGoodsRow.BoughtText, ""), LimitedGoodsRow.FloatColor, LimitedGoodsRow.FloatOffset);
        }

        // The confirmation goes under the interface root.
        public void OnBuyClick() { DiscountBuy.Ask(currency, salePrice, GameObject.Find(ScreenNames.InterfaceRoot), ConfirmBuy); }

        public void ConfirmBuy() { MsgSender.Send12220(itemId); }
    }
}
