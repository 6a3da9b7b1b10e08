// The resource purchase panel: a resource in two kinds that share one daily purchase limit, each
// with the price of its next purchase (or of a batch of up to ten) by the tiered price, the amount
// of the player's level row and the purchases left. A purchase is confirmed with its price, then
// sent (10501, 10502); the answer's results (amount, multiplier) rise one after the other, with a
// popping badge for each multiplier of 2 or more. The day's request counter counts the results
// the server answered, not the requests.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class ResourcePurchasePanel : MonoBehaviour
    {
        public const int Title1Text = 3100;
        public const int Title2Text = 3101;
        public const int Buy1Text = 3102;
        public const int Buy2Text = 3103;
        public const int Caption1Text = 3104;
        public const int Caption2Text = 3105;
        public const int SoldOutTextId = 3106;
        public const int BonusText = 3111;
        public const int Result1Text = 2004;
        public const int Result2Text = 2005;
        public const int ConfirmText = MallBuyButton.Currency1Text;
        public const int BatchSize = 10;
        public const string NoneLeft = "-";
        public const string ResultFormat = "{0} +{1}";
        public const string DigitSpritePrefix = "num_";
        public const string Amount1Column = "resource1Amount";
        public const string Amount2Column = "resource2Amount";
        public const float PlainResultSeconds = 0.5f;
        public const float BadgeTweenSeconds = 0.25f;
        public static readonly Vector3 ResultOffset = new Vector3(0f, 40f, 0f);

        public static int MaxTierCost;

        static ResourcePurchasePanel() { MaxTierCost = 200; }

        public NumberLabel price1Label;
        public NumberLabel amount1Label;
        public UITextWidget left1Text;
        public NumberLabel price2Label;
        public NumberLabel amount2Label;
        public UITextWidget left2Text;
        public UIToggleGuard batchToggle;
        public UITextWidget title1Text;
        public UITextWidget title2Text;
        public GameObject buyGroup;
        public UITextWidget soldOutText;
        public GameObject floatParent;
        public GameObject critBadge;
        public GameObject critEffect;
        public UITextSetter buy1Button;
        public UITextSetter buy2Button;
        public UITextWidget caption1A;
        public UITextWidget caption2A;
        public UITextWidget caption1B;
        public UITextWidget caption2B;
        public UIImageWidget critDigit;
        public List<SocketStruct112> results = new List<SocketStruct112>();
        public bool batchMode;
        public bool lastWasKind1 = true;
        public int count1;
        public int count2;
        public bool showingCrit;
        public double resultTimer;
        public int resultIndex;
        public int price1;
        public int amount1;
        public int price2;
        public int amount2;
        public bool resultIsKind1 = true;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The price of the purchase with paid index n of the day.
        public static int TierCost(int n)
        {
            if (n < 0)
                return 0;
            if (n <= 4)
                return System.Math.Min(2 * (n + 1), MaxTierCost);
            if (n <= 49)
                return 10;
            if (n <= 99)
                return 20;
            if (n <= 149)
                return 40;
            return n <= 199 ? 100 : 200;
        }

        void OnEnable()
        {
            Hub.Signal087 += OnKind1Result;
            Hub.Signal088 += OnKind2Result;
            WidgetSetters.ActiveTree(critBadge, false);
            WidgetSetters.Active(soldOutText, false);
            if (critEffect != null)
            {
                var effect = critEffect.GetComponent<UISpriteFrameAnimator>();
                if (effect != null)
                    effect.SetLoop(false);
                critEffect.SetActive(false);
            }
            bool batchOffered = Hub.dailyRecord.subRecord.flag;
            if (batchToggle != null)
            {
                batchToggle.GameObjectGetter().SetActive(batchOffered);
                ShowTick(batchMode);
            }
            WidgetSetters.Active(title2Text, batchOffered);
            SetText(title1Text, Title1Text);
            SetText(title2Text, Title2Text);
            SetText(caption1A, Caption1Text);
            SetText(caption1B, Caption1Text);
            SetText(caption2A, Caption2Text);
            SetText(caption2B, Caption2Text);
            Refresh();
        }

        void OnDisable()
        {
            Hub.Signal087 -= OnKind1Result;
            Hub.Signal088 -= OnKind2Result;
        }

        void Update()
        {
            if (resultTimer <= 0)
                return;
            resultTimer -= Time.deltaTime;
            if (resultTimer <= 0)
                NextResult();
        }

        public void SetBatchMode(bool on)
        {
            if (on == batchMode)
                return;
            batchMode = on;
            ShowTick(on);
            Refresh();
        }

        public void Refresh()
        {
            if (!GameObjectGetter().activeInHierarchy)
                return;
            GameEventHub hub = Hub;
            int limit = hub.intK, used1 = hub.intJ, used2 = hub.intI, bonus1 = hub.intL, bonus2 = hub.intN;
            ShowLine(buy1Button, left1Text, bonus1, limit - used1, Buy1Text);
            ShowLine(buy2Button, left2Text, bonus2, limit - used2, Buy2Text);
            bool soldOut = limit - used1 <= 0 && limit - used2 <= 0;
            if (soldOutText != null)
            {
                soldOutText.GameObjectGetter().SetActiveRecursively(soldOut);
                if (soldOut)
                    soldOutText.SetText(ExlTableSet.GetTextOr(SoldOutTextId, ""));
            }
            WidgetSetters.Active(buyGroup, !soldOut);
            if (soldOut)
                return;
            int level = PlayerFields.Level(hub.Player ?? new SocketStruct102());
            Totals(limit, used1, bonus1, LevelAmount(level, Amount1Column), out count1, out price1, out amount1);
            Totals(limit, used2, bonus2, LevelAmount(level, Amount2Column), out count2, out price2, out amount2);
            SetValue(price1Label, price1);
            SetValue(amount1Label, amount1);
            SetValue(price2Label, price2);
            SetValue(amount2Label, amount2);
        }

        void ShowLine(UITextSetter button, UITextWidget left, int bonus, int unpaidLeft, int buyText)
        {
            if (button != null)
                button.SetText(ExlTableSet.GetTextOr(bonus > 0 ? BonusText : buyText, ""));
            if (left != null)
                left.SetText(bonus > 0 ? bonus.ToString(CultureInfo.InvariantCulture) : unpaidLeft > 0 ? unpaidLeft.ToString(CultureInfo.InvariantCulture) : NoneLeft);
        }

        // The count, price and amount of the next request of one kind: a batch of what is left (at
        // most ten) or one purchase; bonus purchases lower the paid index.
        void Totals(int limit, int used, int bonus, int levelAmount, out int count, out int price, out int amount)
        {
            int n = used - bonus;
            count = batchMode ? System.Math.Min(limit + bonus - used, BatchSize) : 1;
            price = 0;
            amount = 0;
            for (int i = 0; i < count; i++, n++)
            {
                price += TierCost(n);
                amount += levelAmount;
            }
        }

        // The amount column of the player's level row; a cell that is no int counts 0 (logged).
        static int LevelAmount(int level, string column)
        {
            ExlTable levels = PlayerTables.Instance.Levels;
            object cell = levels != null ? PlayerTables.Cell(levels, levels.GetRow(level), column) : null;
            if (cell is int)
                return (int)cell;
            GameDataLog.Warning("The player level table has no int " + column + " for level " + level.ToString(CultureInfo.InvariantCulture));
            return 0;
        }

        public void BuyKind1() { Buy(true); }

        public void BuyKind2() { Buy(false); }

        public void BuyAgain() { Buy(lastWasKind1); }

        // Asks for the price first; a kind with nothing left to buy sends nothing.
        void Buy(bool kind1)
        {
            lastWasKind1 = kind1;
            int count = kind1 ? count1 : count2;
            if (count < 1)
                return;
            int price = kind1 ? price1 : price2;
            System.Action send = kind1 ? (System.Action)(() => MsgSender.Send10501(count)) : () => MsgSender.Send10502(count);
            new Toast().ShowWithOptions(GameDataText.Format(ConfirmText, price), GameObjectGetter(), send, null, Toast.NoDepth);
        }

        public void OnKind1Result(int unused, object list) { StartResults(true, list); }

        public void OnKind2Result(int unused, object list) { StartResults(false, list); }

        // An answer without results changes nothing; a new answer restarts the sequence (the timer
        // of the previous one stops).
        void StartResults(bool kind1, object list)
        {
            var received = list as List<SocketStruct112>;
            if (received == null || received.Count == 0)
                return;
            Hub.dailyRecord.requestCounter += received.Count;
            Refresh();
            resultIsKind1 = kind1;
            results = received;
            resultIndex = 0;
            resultTimer = 0;
            ShowResult();
        }

        public void ShowResult()
        {
            SocketStruct112 result = results[resultIndex];
            string kindName = ExlTableSet.GetTextOr(resultIsKind1 ? Result1Text : Result2Text, "");
            RisingTextPopup.Spawn(LimitedGoodsRow.FloatingTextPrefab, floatParent, string.Format(CultureInfo.InvariantCulture, ResultFormat, kindName, result.Field1), Color.White, ResultOffset);
            if (result.Field2 < 2)
            {
                WidgetSetters.ActiveTree(critBadge, false);
                showingCrit = false;
                resultTimer = PlainResultSeconds;
                return;
            }
            if (critDigit != null)
                critDigit.SetSpriteName(DigitSpritePrefix + result.Field2.ToString(CultureInfo.InvariantCulture));
            WidgetSetters.Active(critEffect, true);
            WidgetSetters.ActiveTree(critBadge, true);
            showingCrit = true;
            if (critBadge == null)
                return;
            UIScaleTransition pop = UIScaleTransition.Begin(critBadge, BadgeTweenSeconds, Vector3.One, GameObjectGetter(), nameof(ShrinkCritBadge));
            pop.method = EasingMethod.EaseIn;
            pop.fromValue = new Vector3(3f, 3f, 1f);
            pop.toValue = new Vector3(0.5f, 0.5f, 0.5f);
        }

        public void ShrinkCritBadge()
        {
            if (critBadge == null)
                return;
            UIScaleTransition shrink = UIScaleTransition.Begin(critBadge, BadgeTweenSeconds, Vector3.One, GameObjectGetter(), nameof(NextResult));
            shrink.method = EasingMethod.EaseOut;
            shrink.toValue = new Vector3(0.75f, 0.75f, 1f);
        }

        public void NextResult()
        {
            resultIndex += 1;
            if (resultIndex < results.Count)
            {
                ShowResult();
                return;
            }
            WidgetSetters.ActiveTree(critBadge, false);
            showingCrit = false;
        }

        void ShowTick(bool on)
        {
            if (batchToggle != null && batchToggle.checkMark != null)
                batchToggle.checkMark.GameObjectGetter().SetActive(on);
        }

        static void SetValue(NumberLabel label, int value)
        {
            if (label != null)
                label.SetValue(value);
        }

        static void SetText(UITextWidget label, int textId)
        {
            if (label != null)
                label.SetText(ExlTableSet.GetTextOr(textId, ""));
        }
    }
}
