// The server's timed event: its first record (12004), its window with its values and passed copies
// (22000), its two values (22002, the later field first), its named entry lists (22003), the
// replaced entries of one of its window's lists (22004) and its end (22005), which closes both of its
// windows.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        // The copy chapter of the timed event's copies, replaced by every window message.
        public const int TimedEventChapter = 2000;
        const string NoWindowText = "Message dispatcher: a timed event window message without its window keeps the previous window";

        [MsgIds(12004)]
        void On12004(Message_kx message)
        {
            var first = message.GetBody<SocketStruct169>();
            Hub.serverTimedRecord.Apply(new TimedEventBase { valueA = first.Field1, name = first.Field2 ?? "", startSeconds = first.Field3, endSeconds = first.Field4 });
        }

        // Decoded before the chapter is dropped, so a body that does not decode changes nothing.
        [MsgIds(22000)]
        void On22000(Message_kx message)
        {
            var window = message.GetBody<SocketStruct326>();
            GameEventHub hub = Hub;
            hub.gameCopyCatalog.RemoveKey(TimedEventChapter);
            hub.gameCopyCatalog.MergeEntries(window.Field3);
            ServerTimedRecord record = hub.serverTimedRecord;
            StructItemCount values = window.Field2;
            record.valueA = values != null ? values.Field3 : 0;
            record.valueB = values != null ? values.Field1 : 0;
            if (window.Field1 != null)
                record.ApplyDetail(DetailOf(window.Field1));
            else
                PeerLog.Warning(NoWindowText);
        }

        [MsgIds(22002)]
        void On22002(Message_kx message)
        {
            var values = message.GetBody<StructItemCount>();
            ServerTimedRecord record = Hub.serverTimedRecord;
            record.valueA = values.Field3;
            record.valueB = values.Field1;
            GameEventHub.RaiseSignal013();
        }

        [MsgIds(22003)]
        void On22003(Message_kx message)
        {
            var texts = message.GetBody<SocketStruct222>();
            Hub.serverTimedRecord.ApplyTexts(texts.Field1, texts.Field2);
        }

        [MsgIds(22004)]
        void On22004(Message_kx message)
        {
            var groups = message.GetBody<SocketStruct328>();
            Hub.serverTimedRecord.ReplaceEntries(groups.Field1, EntriesOf(groups.Field2));
        }

        [MsgIds(22005)]
        void On22005(Message_kx message) { Hub.serverTimedRecord.ResetFlags(); }

        static TimedEventDetail DetailOf(SocketStruct172 window)
        {
            return new TimedEventDetail
            {
                name = window.Field2 ?? "", value = window.Field1, startMs = window.Field5, endMs = window.Field6, closeMs = window.Field7,
                firstEntries = EntriesOf(window.Field14), secondEntries = EntriesOf(window.Field15),
            };
        }

        static List<TimedEventEntry> EntriesOf(List<SocketStruct219> records)
        {
            var entries = new List<TimedEventEntry>();
            foreach (SocketStruct219 record in records)
                if (record != null)
                    entries.Add(new TimedEventEntry { id = record.Field2 });
            return entries;
        }
    }
}
