// A script of the kind panel that needs the board's object (the place button sends to it).
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Growth
{
    public class GrowthBoardReceiver : MonoBehaviour
    {
        public GameObject boardObject;

        public void SetBoard(GameObject board)
        {
            boardObject = board;
            var sender = GameObjectGetter().GetComponent<UINotifySender>();
            if (sender != null)
                sender.target = board;
        }
    }
}
