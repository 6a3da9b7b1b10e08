// The item requests that copy the caller's records or check the player's items before they send.
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using GameScripts.Messages;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public static partial class MsgSender
    {
        // The message numbers 10901 shows when it refuses: a negative item id, a full item.
        public const int NoItemMessage = 8018;
        public const int ItemFullMessage = 8020;
        public const int ItemFullCount = 6;
        const string NoRecordsText = "Not sent: request {0} without its list of records";

        public static void Send10604(int a1, int a2, int a3, List<SocketStruct113> a4)
        {
            if (a4 == null)
            {
                Debug.LogWarningMessage(string.Format(NoRecordsText, ClientMsgIds.Req10604));
                return;
            }
            var body = new SocketStruct038 { Field1 = a1, Field2 = a2, Field3 = a3 };
            CopyRecords(a4, body.Field4);
            Client.Send(ClientMsgIds.Req10604, body);
        }

        public static void Send10608(List<SocketStruct113> a1)
        {
            if (a1 == null)
            {
                Debug.LogWarningMessage(string.Format(NoRecordsText, ClientMsgIds.Req10608));
                return;
            }
            var body = new SocketStruct039();
            CopyRecords(a1, body.Field1);
            Client.Send(ClientMsgIds.Req10608, body);
        }

        // The request holds copies: the caller may change its records after the call.
        static void CopyRecords(List<SocketStruct113> records, List<SocketStruct113> into)
        {
            foreach (SocketStruct113 record in records)
                into.Add(new SocketStruct113 { Field1 = record.Field1, Field2 = record.Field2 });
        }

        // Refused with a text for a negative item id, and while the refine pages' worked equipment
        // already holds six refine-slot records (the caller passes that equipment as a1).
        public static bool Send10901(long a1, long a2, int a3)
        {
            if (a1 < 0)
            {
                GameEventHub.RaiseTextMessage(NoItemMessage, new object[0]);
                return false;
            }
            if (CurrentItemIsFull())
            {
                GameEventHub.RaiseTextMessage(ItemFullMessage, new object[0]);
                return false;
            }
            return Client.Send(ClientMsgIds.Req10901, new SocketStruct049 { Field1 = a1, Field2 = a3, Field3 = a2 });
        }

        static bool CurrentItemIsFull()
        {
            GameEventHub hub = Hub;
            ClientItem item;
            if (hub.refineSlotContext == null || hub.clientItemMap == null || !hub.clientItemMap.TryGetItem(hub.refineSlotContext.equipmentId, out item))
                return false;
            return item != null && item.contents != null && item.contents.Count >= ItemFullCount;
        }
    }
}
