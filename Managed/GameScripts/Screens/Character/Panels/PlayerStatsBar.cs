// The bar of four player values: the energy against its cap, the primary currency (abbreviated from
// one hundred thousand) and amounts A and B (from one hundred million). Each line follows its hub
// event; a full reload refreshes all four.
using GameScripts.GameState;
using GameScripts.Screens.Common;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Character
{
    public class PlayerStatsBar : MonoBehaviour
    {
        public const string InitialFormat = "{0}";
        // The full player data puts this before the energy cap (200 plus the title's cap).
        public const string CapFormatPrefix = "{0}/";
        public const int BaseEnergyCap = 200;
        public const long PrimaryThreshold = 100000;
        public const long AmountThreshold = 100000000;

        public static string ValueFormat = InitialFormat;

        public NumberLabel amountALabel;
        public NumberLabel primaryLabel;
        public NumberLabel amountBLabel;
        public UITextWidget energyText;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // The most energy the player can hold with the title.
        public static int EnergyCap(int titleId) { return BaseEnergyCap + RoleTableLookup.GetEnergyCap(titleId); }

        // The format of the energy line for the player's title.
        public static void SetCapFormat(int titleId)
        {
            ValueFormat = CapFormatPrefix + EnergyCap(titleId).ToString(System.Globalization.CultureInfo.InvariantCulture);
        }

        void OnEnable()
        {
            GameEventHub hub = Hub;
            hub.Signal173 += RefreshAll;
            hub.Signal141 += OnPrimaryCurrencyChanged;
            hub.Signal135 += OnAmountAChanged;
            hub.Signal136 += OnAmountBChanged;
            hub.Signal123 += OnEnergyChanged;
            RefreshAll();
        }

        void OnDisable()
        {
            GameEventHub hub = Hub;
            hub.Signal173 -= RefreshAll;
            hub.Signal141 -= OnPrimaryCurrencyChanged;
            hub.Signal135 -= OnAmountAChanged;
            hub.Signal136 -= OnAmountBChanged;
            hub.Signal123 -= OnEnergyChanged;
        }

        public void RefreshAll()
        {
            RefreshPrimary();
            RefreshAmountA();
            RefreshAmountB();
            RefreshEnergy();
        }

        public void RefreshEnergy()
        {
            SocketStruct102 player = Hub.Player;
            if (player != null)
                energyText.SetText(GameEventHub.FormatOrRaw(ValueFormat, new object[] { PlayerFields.Energy(player) }));
        }

        public void RefreshPrimary() { Show(primaryLabel, PrimaryThreshold, PlayerFields.PrimaryCurrency); }
        public void RefreshAmountA() { Show(amountALabel, AmountThreshold, PlayerFields.AmountA); }
        public void RefreshAmountB() { Show(amountBLabel, AmountThreshold, PlayerFields.AmountB); }

        // The energy event's value holds the energy in its low 32 bits; it is read from the record.
        public void OnEnergyChanged(long value) { RefreshEnergy(); }
        public void OnPrimaryCurrencyChanged() { RefreshPrimary(); }
        public void OnAmountAChanged() { RefreshAmountA(); }
        public void OnAmountBChanged() { RefreshAmountB(); }

        static void Show(NumberLabel label, long threshold, System.Func<SocketStruct102, long> amount)
        {
            SocketStruct102 player = Hub.Player;
            if (player == null)
                return;
            label.threshold = threshold;
            label.SetValue(amount(player));
        }
    }
}
