// One item the union offers for exchange: the item with its count, its coloured name, the price
// (count times the exchange price, or times the item's own price in its own currency when it has no
// exchange price) with the currency's icon, and the buy button (request 11411).
using GameScripts.GameData.Items;
using GameScripts.Net;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Items;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionExchangeCell : MonoBehaviour
    {
        public const string FloatingTextPrefab = "ui/shared/rising text";
        public const int BoughtText = 9132;
        public static readonly Vector3 FloatOffset = new Vector3(0f, 20f, -20f);

        static readonly int[] CurrencyKinds = { 1, 5, 6 };
        static readonly string[] CurrencySprites = { "currency 1", "currency 5", "currency 6", "currency other" };
        static readonly Vector3[] CurrencyScales = { new Vector3(22, 31, 1), new Vector3(27, 32, 1), new Vector3(38, 33, 1), new Vector3(24, 27, 1) };

        public UIStateButton buyButton;
        public ItemSlotEx itemSlot;
        public UITextWidget nameLabel;
        public UITextWidget priceLabel;
        public UIImageWidget currencyIcon;
        public GameObject effectAnchor;
        public int itemId;
        public int count;

        public void Setup(int itemId, int count, int boughtState)
        {
            this.itemId = itemId;
            this.count = count;
            var item = new ClientItem();
            item.Init(itemId, 0, 0, "", true);
            item.valueA = count;
            item.flag = true;
            if (itemSlot != null)
            {
                itemSlot.Show(item);
                itemSlot.SetCountText(count);
            }
            UnionScreens.Show(nameLabel, item.IsBound ? item.GetColoredName() : "");
            int exchangePrice = ItemPrices.GetExchangePrice(itemId);
            long price;
            if (exchangePrice < 1)
            {
                SetCurrencyIcon(ItemPrices.GetPriceCurrency(itemId));
                price = (long)count * ItemPrices.GetPrice(itemId);
            }
            else
            {
                SetCurrencyIcon(ItemPrices.NoCurrency);
                price = (long)count * exchangePrice;
            }
            UnionScreens.Show(priceLabel, UnionTexts.Decimal(price));
            WidgetSetters.Enabled(buyButton, boughtState < 1);
        }

        public void SetBought(int boughtState)
        {
            if (boughtState < 1)
            {
                WidgetSetters.Enabled(buyButton, true);
                return;
            }
            WidgetSetters.Enabled(buyButton, false);
            RisingTextPopup.Spawn(FloatingTextPrefab, effectAnchor, ExlTableSet.GetText(BoughtText) ?? "", Color.Green, FloatOffset);
        }

        public static int CurrencyRow(int kind)
        {
            int row = System.Array.IndexOf(CurrencyKinds, kind);
            return row >= 0 ? row : CurrencyKinds.Length;
        }

        public static string CurrencySprite(int kind) { return CurrencySprites[CurrencyRow(kind)]; }

        public static Vector3 CurrencyScale(int kind) { return CurrencyScales[CurrencyRow(kind)]; }

        public void SetCurrencyIcon(int kind)
        {
            if (currencyIcon == null)
                return;
            currencyIcon.SetSpriteName(CurrencySprite(kind));
            currencyIcon.GameObjectGetter().transform.LocalScaleSetter(CurrencyScale(kind));
        }

        public void OnTap() { MsgSender.Send147(itemId, count); }

        public void Refresh() {}
    }
}
