// The button that buys a refill of energy: refused at full energy (text -25202) and at the day's
// purchase limit of the player's privilege (text 49); otherwise the price of the next purchase,
// which grows with today's purchases, is confirmed before the bodiless request 10205 is sent. The
// room lobby's and the copies' buy buttons offer the same purchase: 10205 is the energy refill, the
// energy the copies' entries take.
using GameScripts.GameData;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Character;
using GameScripts.Screens.Common;
using GameScripts.Screens.Notices;
using GameScripts.Tables;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Screens.Shop
{
    public class EnergyPurchaseButton : MonoBehaviour
    {
        public const int FullEnergyText = -25202;
        public const int ConfirmText = 313;
        public const int LimitReachedText = 49;
        // Today's counter of energy purchases.
        public const int PurchaseCounter = 4;

        static System.Action confirmHandler;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        // Today's purchases; an absent counter is none.
        static int PurchasesToday() { return System.Math.Max(0, GameEventHub.GetDayCount(PurchaseCounter)); }

        public static int NextPrice() { return PurchasePrice.ForPurchase(PurchasesToday() + 1); }

        public void OnClick() { Offer(GameObjectGetter()); }

        // The refusal or the confirmation, shown under the owner.
        public static void Offer(GameObject owner)
        {
            SocketStruct102 player = Hub.Player;
            if (player != null && PlayerFields.Energy(player) >= PlayerStatsBar.EnergyCap(PlayerFields.TitleId(player)))
            {
                new Toast().Show(ExlTableSet.GetTextOr(FullEnergyText, ""), owner);
                return;
            }
            if (Hub.remainingCounts.Limit4 > PurchasesToday())
            {
                if (confirmHandler == null)
                    confirmHandler = OnConfirm;
                new Toast().ShowWithOptions(GameDataText.Format(ConfirmText, NextPrice().ToString(System.Globalization.CultureInfo.InvariantCulture)),
                                            owner, confirmHandler, null, Toast.NoDepth);
                return;
            }
            new Toast().Show(ExlTableSet.GetTextOr(LimitReachedText, ""), owner);
        }

        public static void OnConfirm() { MsgSender.Send10205(); }
    }
}
