// Messages handed to one operation of the hub or of its models: the server text (10115), the local
// notices (10125), the day and player counters (10230 to 10232), the player-versus-AI pair and count
// (11119, 11205), the events whose values the message carries (10234, 10407, 11907, 12101, whose
// packed rewards are also the redeemed gift code's), and
// 10121, decoded without effect.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10115)]
        void On10115(Message_kx message)
        {
            var text = message.GetBody<SocketStruct253>();
            GameEventHub.ShowServerText(text.Field1, text.Field2, text.Field3);
        }

        [MsgIds(10121)]
        void On10121(Message_kx message) { message.GetBody<SocketStruct061>(); }

        [MsgIds(10125)]
        void On10125(Message_kx message)
        {
            var notices = new List<LocalNoticeEntry>();
            foreach (SocketStruct175 entry in message.GetBody<SocketStruct208>().Field1)
                notices.Add(new LocalNoticeEntry { kind = entry.Field1, clockText = entry.Field2, days = entry.Field3, noticeText = entry.Field4 });
            GameEventHub.ScheduleLocalNotices(notices);
        }

        [MsgIds(10230)]
        void On10230(Message_kx message)
        {
            var record = message.GetBody<SocketStruct103>();
            GameEventHub.UpdateDayCount(new KeyedCount { key = record.Field1, value = record.Field2 });
        }

        // The flag record first, then the day counts replace the hub's.
        [MsgIds(10231)]
        void On10231(Message_kx message)
        {
            var body = message.GetBody<SocketStruct130>();
            GameEventHub.RaiseSignal081OnValueOne(body.Field2 != null ? body.Field2.Field1 : 0);
            var counts = new List<KeyedCount>();
            foreach (SocketStruct103 record in body.Field3)
                counts.Add(new KeyedCount { key = record.Field1, value = record.Field2 });
            GameEventHub.SetDayCounts(counts);
        }

        [MsgIds(10232)]
        void On10232(Message_kx message)
        {
            var record = message.GetBody<SocketStruct107>();
            Hub.UpdatePlayerCount(new KeyedCount { key = record.Field1, value = record.Field2 });
        }

        [MsgIds(10234)]
        void On10234(Message_kx message)
        {
            message.GetBody<SocketStruct084>();
            GameEventHub.RaiseSignal128();
        }

        // Player id, value and a key of configuration table 077, whose value the event carries.
        [MsgIds(10407)]
        void On10407(Message_kx message)
        {
            var body = message.GetBody<SocketStruct257>();
            GameEventHub.RaiseSignal095(body.Field1, body.Field2, ExlColumnIndex077.ValueByKey(body.Field3));
        }

        [MsgIds(11119)]
        void On11119(Message_kx message) { Hub.pvaiModel.SetPair(message.GetBody<SocketStruct112>()); }

        // The count is the value's low 32 bits.
        [MsgIds(11205)]
        void On11205(Message_kx message) { Hub.pvaiModel.SetSecondCount((int)message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(11907)]
        void On11907(Message_kx message)
        {
            var body = message.GetBody<SocketStruct095>();
            GameEventHub.RaiseSignal164(body.Field1, body, body.Field3);
        }

        [MsgIds(12101)]
        void On12101(Message_kx message)
        {
            var redeemed = message.GetBody<SocketStruct247>().Field1;
            GameEventHub.RaiseSignal071(redeemed);
            GameEventHub.RaiseGiftCodeRedeemed(GameEventHub.UnpackRewards(redeemed));
        }
    }
}
