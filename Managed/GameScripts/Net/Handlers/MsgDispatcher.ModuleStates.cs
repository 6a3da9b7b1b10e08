// Module states the hub keeps whole or passes on: the battle roster text (10219), the string-keyed
// list (12505), the keyed-id record (12506), and the list panels' list (20200) and one entry's
// update (20201).
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10219)]
        void On10219(Message_kx message) { Hub.battleRoster.Load(message.GetBody<SocketStruct090>().Field1); }

        [MsgIds(12505)]
        void On12505(Message_kx message) { GameEventHub.RaiseStringKeyValueListReceived(message.GetBody<SocketStruct325>().Field1); }

        [MsgIds(12506)]
        void On12506(Message_kx message)
        {
            Hub.keyedIdLists.record12506 = message.GetBody<SocketStruct209>();
            GameEventHub.RaiseSignal018();
        }

        [MsgIds(20200)]
        void On20200(Message_kx message) { Hub.listPanelModel.BuildAndApplyList(message.GetBody<SocketStruct218>()); }

        [MsgIds(20201)]
        void On20201(Message_kx message)
        {
            var info = message.GetBody<S2CStructAchieveInfo>();
            Hub.listPanelModel.Update20201(info);
            Hub.achievementBook.ApplyUpdate(info);
            GameEventHub.RaiseAchieveInfoReceived(info);
        }
    }
}
