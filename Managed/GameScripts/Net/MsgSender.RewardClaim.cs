// The reward claim of a finished copy (request 10608): a copy of each item-count record.
using System.Collections.Generic;
using GameScripts.Messages;
using socket_struct;

namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        // Nothing is sent for a null list.
        public static void Send10608(List<SocketStruct113> a1)
        {
            if (a1 == null)
                return;
            var body = new SocketStruct039();
            foreach (SocketStruct113 record in a1)
                body.Field1.Add(new SocketStruct113 { Field1 = record.Field1, Field2 = record.Field2 });
            Client.Send(ClientMsgIds.Req10608, body);
        }
    }
}
