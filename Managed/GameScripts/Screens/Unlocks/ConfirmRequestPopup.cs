// The popup that confirms the training claim: confirm sends 12702 and closes, cancel only closes.
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Unlocks
{
    public class ConfirmRequestPopup : MonoBehaviour
    {
        public void Confirm()
        {
            MsgSender.Send12702();
            Object.DestroyNoDelay(GameObjectGetter());
        }

        public void Cancel() { Object.DestroyNoDelay(GameObjectGetter()); }
    }
}
