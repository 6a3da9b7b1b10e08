// The limited shop's small notice elsewhere in the interface: a countdown to the shop's next
// refresh, or, once the server renewed the shop and the player has not looked yet, a fixed notice.
// The shop state is the hub's battle-room state: refresh time valueB, state valueC, seen flag, all
// set by message 11509, which raises Signal001.
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Shop
{
    public class LimitedShopNotice : MonoBehaviour
    {
        public const int RenewedText = 9744;
        public const int CountdownText = 9745;

        public UITextWidget noticeLabel;
        public GameObject noticeObject;
        public long remainingSeconds;
        public int countdownValue;
        public bool counting;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        void OnEnable() { SetUp(); }
        void OnDisable() { TearDown(); }
        void Update() { UpdateCountdown(); }

        public void SetUp() { Hub.Signal001 += Refresh; }

        public void TearDown() { Hub.Signal001 -= Refresh; }

        public void Refresh()
        {
            BattleRoomState shop = Hub.battleRoomState;
            WidgetSetters.Active(noticeObject, false);
            if (shop.valueC == 0 || (shop.valueC == 1 && shop.flag))
                counting = true;
            else if (shop.valueC == 1)
            {
                counting = false;
                WidgetSetters.Active(noticeObject, true);
                if (noticeLabel != null)
                    noticeLabel.SetText(ExlTableSet.GetTextOr(RenewedText, ""));
            }
        }

        public void MarkSeen() { Hub.battleRoomState.flag = true; }

        public void UpdateCountdown()
        {
            if (!counting)
                return;
            remainingSeconds = Hub.battleRoomState.valueB - GameEventHub.GetServerTimeMs() / 1000;
            countdownValue = (int)remainingSeconds + 1;
            if (noticeLabel != null)
                noticeLabel.SetText(ShopCountdown.Format(CountdownText, countdownValue));
        }
    }
}
