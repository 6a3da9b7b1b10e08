// The shop window's server messages: a mall offer (11501), the mall purchase result (11502: goods
// id, remaining stock), the discount sale (12220) and a discount purchase (12221: the item id,
// announced before the sale counts it).
using System.Collections.Generic;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11501)]
        void On11501(Message_kx message) { Hub.PutMallGoods(MallGoods.From(message.GetBody<SocketStruct124>())); }

        [MsgIds(11502)]
        void On11502(Message_kx message) { Hub.RaiseMallPurchaseResult(new List<int>(message.GetBody<SocketStruct082>().Field1)); }

        [MsgIds(12220)]
        void On12220(Message_kx message)
        {
            var sale = message.GetBody<SocketStruct151>();
            Hub.countdownRecord.Set(sale.Field1, sale.Field2, sale.Field3, sale.Field4, sale.Field5, sale.Field6, sale.Field7);
        }

        [MsgIds(12221)]
        void On12221(Message_kx message)
        {
            int itemId = message.GetBody<SocketStruct092>().Field1;
            GameEventHub.RaiseSignal150(itemId);
            Hub.countdownRecord.ConsumeEntry(itemId);
        }
    }
}
