// Donations to the union in two kinds: the player's balances C and A, the contribution points and
// the union's funds, and per kind an amount entry with minus and plus buttons and a donate button
// (request 11410 with the kind and the amount). Invalid or negative amounts show text 3412.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionDonationPanel : MonoBehaviour
    {
        public const int InvalidAmountText = 3412;
        public const int KindA = 0;
        public const int KindB = 1;
        public const int RateA = 10000;
        public const int RateB = 1;
        public const int RateText = 3263;
        public const long Threshold = 100000;

        public UITextWidget captionBalanceC;
        public NumberLabel balanceCLabel;
        public UITextWidget captionContribution;
        public NumberLabel contributionLabel;
        public UITextWidget captionBalanceA;
        public NumberLabel balanceALabel;
        public UITextWidget captionFunds;
        public NumberLabel fundsLabel;
        public UITextWidget titleA;
        public UITextWidget gainA;
        public UITextWidget rateA;
        public UITextSetter donateCaptionA;
        public UITextWidget amountLabelA;
        public UITextWidget captionMiddle;
        public UITextWidget titleB;
        public UITextWidget gainB;
        public UITextWidget rateB;
        public UITextSetter donateCaptionB;
        public UITextWidget amountLabelB;
        public int amountA;
        public int amountB;

        static GameEventHub Hub { get { return UnionScreens.Hub; } }

        void Start()
        {
            SetCaptions();
            Open();
        }

        void OnDestroy() { Close(); }

        public void SetCaptions()
        {
            Caption(captionBalanceC, 3004);
            Caption(captionContribution, 3259);
            Caption(captionBalanceA, 3258);
            Caption(captionFunds, 3260);
            Caption(titleA, 3261);
            Caption(gainA, 3259);
            UnionScreens.Show(rateA, UnionTexts.Text(RateText, RateA));
            UnionScreens.Show(donateCaptionA, ExlTableSet.GetText(3259));
            Caption(captionMiddle, 3264);
            Caption(titleB, 3262);
            Caption(gainB, 3259);
            UnionScreens.Show(rateB, UnionTexts.Text(RateText, RateB));
            UnionScreens.Show(donateCaptionB, ExlTableSet.GetText(3259));
        }

        static void Caption(UITextWidget label, int text) { UnionScreens.Show(label, ExlTableSet.GetText(text)); }

        public void Open()
        {
            GameEventHub hub = Hub;
            hub.Signal141 += RefreshBalanceC;
            hub.Signal135 += RefreshBalanceA;
            hub.unionModel.FundsChanged += RefreshFunds;
            hub.unionModel.TotalBChanged += RefreshContribution;
            RefreshBalanceC();
            RefreshBalanceA();
            RefreshContribution();
            RefreshFunds();
        }

        public void Close()
        {
            GameEventHub hub = Hub;
            hub.Signal141 -= RefreshBalanceC;
            hub.Signal135 -= RefreshBalanceA;
            hub.unionModel.FundsChanged -= RefreshFunds;
            hub.unionModel.TotalBChanged -= RefreshContribution;
        }

        // Balance C is the player record's field 12 (message 10206), balance A its field 30 (10209).
        public void RefreshBalanceC()
        {
            SocketStruct102 player = Hub.Player;
            if (player != null)
                Show(balanceCLabel, player.Field12);
        }

        public void RefreshBalanceA()
        {
            SocketStruct102 player = Hub.Player;
            if (player != null)
                Show(balanceALabel, player.Field30);
        }

        public void RefreshContribution(long ignored) { RefreshContribution(); }

        public void RefreshContribution() { Show(contributionLabel, Hub.unionModel.Contribution); }

        public void RefreshFunds(long ignored) { RefreshFunds(); }

        public void RefreshFunds() { Show(fundsLabel, Hub.unionModel.infoValue12); }

        static void Show(NumberLabel label, long value)
        {
            if (label == null)
                return;
            label.threshold = Threshold;
            label.SetValue(value);
        }

        public void DecreaseA() { Decrease(amountLabelA, ref amountA); }
        public void IncreaseA() { Increase(amountLabelA, ref amountA); }
        public void DonateA() { Donate(KindA, amountLabelA, ref amountA); }
        public void DecreaseB() { Decrease(amountLabelB, ref amountB); }
        public void IncreaseB() { Increase(amountLabelB, ref amountB); }
        public void DonateB() { Donate(KindB, amountLabelB, ref amountB); }

        // An empty entry keeps the amount; a valid one replaces it; false (after text 3412) otherwise.
        static bool Parse(UITextWidget entry, ref int amount)
        {
            string text = entry != null ? entry.GetText() : null;
            if (string.IsNullOrEmpty(text))
                return true;
            int read;
            if (!UnionAmountEntry.TryRead(text, out read))
            {
                GameEventHub.RaiseTextMessage(InvalidAmountText, new object[0]);
                return false;
            }
            amount = read;
            return true;
        }

        static void Decrease(UITextWidget entry, ref int amount)
        {
            if (!Parse(entry, ref amount) || amount < 1)
                return;
            amount--;
            UnionScreens.Show(entry, UnionTexts.Decimal(amount));
        }

        // The amount stops at the largest 32-bit value rather than turning negative.
        static void Increase(UITextWidget entry, ref int amount)
        {
            if (!Parse(entry, ref amount))
                return;
            if (amount < int.MaxValue)
                amount++;
            UnionScreens.Show(entry, UnionTexts.Decimal(amount));
        }

        static void Donate(int kind, UITextWidget entry, ref int amount)
        {
            int read;
            if (entry != null && !string.IsNullOrEmpty(entry.GetText()) && UnionAmountEntry.TryRead(entry.GetText(), out read))
            {
                MsgSender.Send146(kind, read);
                amount = 0;
            }
            else
                GameEventHub.RaiseTextMessage(InvalidAmountText, new object[0]);
            UnionScreens.Show(entry, "");
        }
    }
}
