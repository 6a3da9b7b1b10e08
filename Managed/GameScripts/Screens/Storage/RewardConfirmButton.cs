// The pending record's confirmation button: shown while the record is active; its notice, under the
// button's parent, confirms back to the button.
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Screens.Storage
{
    public class RewardConfirmButton : MonoBehaviour
    {
        void Start() { RefreshVisibility(); }

        public void RefreshVisibility()
        {
            GameObject self = GameObjectGetter();
            bool active = Singleton<GameEventHub>.instance.pendingRecord.IsActive();
            if (active != self.activeSelf)
                self.active = active;
        }

        public void AskConfirm()
        {
            Transform parent = TransformGetter().parent;
            RewardRecordScreen.ShowConfirmNotice(parent != null ? parent.GameObjectGetter() : null, GameObjectGetter());
        }

        void OnClick() { AskConfirm(); }

        public void OnConfirmed() { MsgSender.Send62(); }

        void OnNoticeSecondButton() { OnConfirmed(); }
    }
}
