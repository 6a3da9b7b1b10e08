// The quest messages (10701-10709): the server's confirmations and lists, handed to the hub's quest
// manager, which raises its own quest events; the list messages then announce the quest book. The
// enter-game snapshot loads the quest list through the same conversions.
using System.Collections.Generic;
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(10701)]
        void On10701(Message_kx message) { Hub.questManager.OnQuestAccepted(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(10702)]
        void On10702(Message_kx message) { Hub.questManager.OnQuestSubmitted(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(10703)]
        void On10703(Message_kx message)
        {
            Hub.questManager.OnListedQuestFinished(message.GetBody<SocketStruct092>().Field1);
            GameEventHub.RaiseSignal151();
        }

        // A quality quest handed in: as a listed quest's finish.
        [MsgIds(10707)]
        void On10707(Message_kx message)
        {
            Hub.questManager.OnListedQuestFinished(message.GetBody<StructQuestQuality>().Field1);
            GameEventHub.RaiseSignal151();
        }

        // A quality refresh's answer: the quality is the quest's when the refresh succeeded.
        // The answer to a quest option (10709): its value is announced.
        [MsgIds(10709)]
        void On10709(Message_kx message) { GameEventHub.RaiseSignal022(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(10708)]
        void On10708(Message_kx message)
        {
            var answer = message.GetBody<StructQuestQuality>();
            Hub.questManager.ApplyQualityResult(answer.Field1, answer.Field2, answer.Field3);
            GameEventHub.RaiseSignal152(answer.Field1, answer.Field2, answer.Field3);
        }

        [MsgIds(10704)]
        void On10704(Message_kx message) { Hub.questManager.ReplaceListedQuests(QuestStatesOf(message.GetBody<SocketStruct255>().Field1)); }

        [MsgIds(10705)]
        void On10705(Message_kx message)
        {
            Hub.questManager.LoadCounters(QuestCountersOf(message.GetBody<SocketStruct197>().Field1));
            GameEventHub.RaiseSignal113();
            GameEventHub.RaiseSignal116();
            GameEventHub.RaiseQuestProgressChanged();
        }

        [MsgIds(10706)]
        void On10706(Message_kx message)
        {
            Hub.questManager.ApplyStateUpdates(QuestStatesOf(message.GetBody<SocketStruct255>().Field1));
            GameEventHub.RaiseSignal116();
        }

        // (quest id, state, progress) entries.
        static List<QuestStateEntry> QuestStatesOf(List<StructItemCount> list)
        {
            return EntriesOf(list, e => new QuestStateEntry(e.Field1, e.Field2, e.Field3));
        }

        // (condition type, target, first value, second value) entries.
        static List<QuestCounterEntry> QuestCountersOf(List<SocketStruct100> list)
        {
            return EntriesOf(list, e => new QuestCounterEntry(e.Field1, e.Field2, e.Field3, e.Field4));
        }

        // The manager's entries of a list's records; an absent list is empty.
        static List<TEntry> EntriesOf<TRecord, TEntry>(List<TRecord> list, System.Func<TRecord, TEntry> entry) where TRecord : class
        {
            var entries = new List<TEntry>();
            if (list != null)
                foreach (TRecord record in list)
                    if (record != null)
                        entries.Add(entry(record));
            return entries;
        }
    }
}
