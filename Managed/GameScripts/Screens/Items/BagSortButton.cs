// Asks the server to sort the current bag (request 10210), only when the bag is out of order.
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Items
{
    public class BagSortButton : MonoBehaviour
    {
        // The press of its button object.
        public void OnClick()
        {
            if (!enabled || !Singleton<GameEventHub>.instance.inventory.NeedsSort(BagCountLabel.CurrentBagType))
                return;
            MsgSender.Send10210(BagCountLabel.CurrentBagType);
        }
    }
}
