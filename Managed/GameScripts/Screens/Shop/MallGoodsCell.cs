// One goods cell of the mall: badges by tag, the currency icon, the stock badge and the time limit,
// and the offer's ids, currency and price as numbers (the buttons read them at tap time, so a
// refilled cell sells at its new price). The mall panel fills names, prices and the item slot.
using GameScripts.GameData;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class MallGoodsCell : MonoBehaviour
    {
        public const int TimeLimitText = 9133;
        const long MsPerDay = 86400000;
        const long MsPerHour = 3600000;

        public GameObject tagBadge2;
        public GameObject tagBadge1;
        public GameObject tagBadge3;
        public UITextWidget nameLabel;
        public UITextWidget priceLabel;
        public UITextWidget fullPriceLabel;
        public GameObject kindMarker;
        public GameObject namedChild;
        public GameObject strikeLine;
        public UIImageWidget currencyIcon;
        public GameObject fullPriceIcon;
        public UITextWidget itemIdLabel;
        public GameObject stockBadge;
        public UITextWidget stockLabel;
        public UITextWidget timeLabel;
        public GameObject panelObject;
        public GameObject floatAnchor;
        public int goodsId;
        public int itemId;
        public int currency;
        public int category;
        public int priceType;
        public int price;

        void Start() { HandPanelToButton(); }

        public void HandPanelToButton()
        {
            var button = GetComponent<MallBuyButton>();
            if (button != null)
                button.panelObject = panelObject;
        }

        public void SetTag(int tag)
        {
            if (tag == 1 || tag == 2)
            {
                WidgetSetters.Active(strikeLine, false);
                WidgetSetters.Active(fullPriceLabel, false);
                WidgetSetters.Active(tagBadge1, tag == 1);
                WidgetSetters.Active(tagBadge2, tag == 2);
                WidgetSetters.Active(tagBadge3, false);
            }
            else if (tag == 3)
            {
                WidgetSetters.Active(tagBadge1, false);
                WidgetSetters.Active(tagBadge2, false);
                WidgetSetters.Active(tagBadge3, true);
                WidgetSetters.Active(fullPriceIcon, true);
                WidgetSetters.Active(strikeLine, true);
                WidgetSetters.Active(fullPriceLabel, true);
                if (currency == 6)
                {
                    WidgetSetters.LocalPosition(priceLabel, new Vector3(-160f, 163f, 0f));
                    WidgetSetters.LocalPosition(fullPriceLabel, new Vector3(-160f, 163f, 0f));
                }
            }
            else if (tag < 0)
            {
                WidgetSetters.Active(fullPriceIcon, false);
                WidgetSetters.Active(strikeLine, false);
                WidgetSetters.Active(fullPriceLabel, false);
                WidgetSetters.Active(tagBadge1, false);
                WidgetSetters.Active(tagBadge2, false);
                WidgetSetters.Active(tagBadge3, false);
            }
        }

        public void SetCurrency(int currencyKind, int type)
        {
            currency = currencyKind;
            priceType = type;
            if (type == 3)
            {
                SetIcon(ShopCurrencySprites.Default);
                WidgetSetters.Active(fullPriceIcon, false);
                WidgetSetters.LocalScale(currencyIcon, new Vector3(20f, 30f, 1f));
                return;
            }
            switch (currencyKind)
            {
                case 0:
                    SetIcon(ShopCurrencySprites.Currency0);
                    WidgetSetters.Active(fullPriceIcon, false);
                    WidgetSetters.LocalPosition(currencyIcon, new Vector3(-192f, 158f, 0f));
                    break;
                case 1:
                    SetIcon(ShopCurrencySprites.Currency1);
                    WidgetSetters.Active(fullPriceIcon, false);
                    WidgetSetters.LocalScale(currencyIcon, new Vector3(25f, 31f, 1f));
                    WidgetSetters.LocalPosition(currencyIcon, new Vector3(-182f, 157f, 0f));
                    break;
                case 5:
                    SetIcon(ShopCurrencySprites.Currency5);
                    WidgetSetters.Active(fullPriceIcon, false);
                    WidgetSetters.LocalPosition(currencyIcon, new Vector3(-167f, 158f, 0f));
                    break;
                case 6:
                    SetIcon(ShopCurrencySprites.Currency6);
                    WidgetSetters.Active(fullPriceIcon, false);
                    WidgetSetters.LocalPosition(priceLabel, new Vector3(-160f, 163f, 0f));
                    break;
            }
        }

        public void SetStock(int count)
        {
            bool shown = count >= 1;
            WidgetSetters.Active(stockBadge, shown);
            WidgetSetters.Active(stockLabel, shown);
            if (shown && stockLabel != null)
                stockLabel.SetText(count.ToString(System.Globalization.CultureInfo.InvariantCulture));
        }

        public void SetTimeLimit(long start, long end)
        {
            WidgetSetters.Active(timeLabel, start != -1);
            if (start != -1)
                ShowRemainingTime(start, end);
        }

        public void ShowRemainingTime(long start, long end)
        {
            long span = end - start;
            if (timeLabel != null)
                timeLabel.SetText(GameDataText.Format(TimeLimitText, span / MsPerDay, span % MsPerDay / MsPerHour));
        }

        void SetIcon(string sprite)
        {
            WidgetSetters.Sprite(currencyIcon, sprite);
        }
    }
}
