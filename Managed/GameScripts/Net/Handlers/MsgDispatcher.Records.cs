// Keyed counters (10610, 10612), which the copy screens' stage records follow, the members of the current scene (10201, 10202, 10405, 10408,
// 10409), the lists and values that messages replace whole (the grant lists 10504, 12102 and 20400
// also become the activity panel's grants by id, by key and by pair), and relays that only announce
// their message.
using System.Collections.Generic;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const string FirstSceneName = GameEventHub.HomeSceneName;
        public const int FirstScene = 1;

        [MsgIds(10612)]
        void On10612(Message_kx message)
        {
            if (!MergeKeyedCounters(message.GetBody<SocketStruct255>().Field1, true))
                return;
            GameEventHub.RaiseSignal043();
            Hub.StageCountsFromKeyedCounters();
        }

        [MsgIds(10610)]
        void On10610(Message_kx message)
        {
            if (!MergeKeyedCounters(message.GetBody<SocketStruct255>().Field1, false))
                return;
            GameEventHub.RaiseSignal042();
            Hub.StageCountsFromKeyedCounters();
        }

        // Entries of a key above 0 update the first counter of their key (both values, or only the
        // first), or are appended; false without a list.
        static bool MergeKeyedCounters(List<StructItemCount> entries, bool bothValues)
        {
            if (entries == null)
                return false;
            GameEventHub hub = Hub;
            if (hub.keyedCounters == null)
                hub.keyedCounters = new List<StructItemCount>();
            foreach (StructItemCount entry in entries)
            {
                if (entry == null || entry.Field1 <= 0)
                    continue;
                StructItemCount found = hub.keyedCounters.Find(c => c != null && c.Field1 == entry.Field1);
                if (found == null)
                    hub.keyedCounters.Add(entry);
                else
                {
                    found.Field2 = entry.Field2;
                    if (bothValues)
                        found.Field3 = entry.Field3;
                }
            }
            return true;
        }

        const string NoPositionText = "Message dispatcher: a scene-members message without its position is ignored";

        // The position record is checked before the old members go.
        [MsgIds(10201)]
        void On10201(Message_kx message)
        {
            var scene = message.GetBody<SocketStruct243>();
            if (scene.Field3 == null)
            {
                PeerLog.Warning(NoPositionText);
                return;
            }
            GameEventHub hub = Hub;
            hub.sceneMembers.Clear();
            GameEventHub.sceneEntryValue = scene.Field1;
            GameEventHub.sceneEntryPosition = new Vector3(scene.Field3.Field3, scene.Field3.Field2, scene.Field3.Field1);
            hub.sceneMembers.AddRange(scene.Field2);
            SocketStruct102 player = hub.Player;
            // The town's own announcement is answered here too: the loaded town is not loaded again.
            if (player != null && player.Field3 > 1 && !GameEventHub.IsHomeScene(Application.loadedLevelName))
                hub.EnterScene(FirstSceneName, FirstScene);
            GameEventHub.RaiseSignal100();
        }

        [MsgIds(10202)]
        void On10202(Message_kx message)
        {
            Hub.sceneMembers.Add(message.GetBody<SocketStruct093>());
            GameEventHub.RaiseSignal093();
        }

        // A member that left the scene; the battle scene removes it from the members.
        [MsgIds(10405)]
        void On10405(Message_kx message) { GameEventHub.RaiseSignal094(message.GetBody<SocketStruct083>().Field1); }

        // A member's id and one of its values, the id as its low and high words.
        [MsgIds(10408)]
        void On10408(Message_kx message)
        {
            var member = message.GetBody<SocketStruct093>();
            GameEventHub.RaiseSignal106(LowWord(member.Field1), HighWord(member.Field1), member.Field5);
        }

        [MsgIds(10409)]
        void On10409(Message_kx message)
        {
            var member = message.GetBody<SocketStruct093>();
            GameEventHub.RaiseSignal107(LowWord(member.Field1), HighWord(member.Field1), member.Field3);
        }

        static int LowWord(long value) { return (int)value; }
        static int HighWord(long value) { return (int)(value >> 32); }

        [MsgIds(10109)]
        void On10109(Message_kx message) { GameEventHub.RaiseSignal188(); }

        // Two 64-bit words: announced second first.
        [MsgIds(10112)]
        void On10112(Message_kx message)
        {
            var words = message.GetBody<SocketStruct054>();
            GameEventHub.RaiseSignal186(words.Field2, words.Field1);
        }

        [MsgIds(10504)]
        void On10504(Message_kx message)
        {
            Hub.list10504 = message.GetBody<SocketStruct321>().Field1;
            GameEventHub.RaiseSignal016();
            GameEventHub.StoreIdGrants(Hub.list10504);
        }

        [MsgIds(12102)]
        void On12102(Message_kx message)
        {
            Hub.list12102 = message.GetBody<SocketStruct324>().Field1;
            GameEventHub.RaiseSignal012();
            GameEventHub.StoreKeyedGrants(Hub.list12102);
        }

        [MsgIds(20400)]
        void On20400(Message_kx message)
        {
            Hub.list20400 = message.GetBody<SocketStruct333>().Field1;
            GameEventHub.RaiseSignal009();
            GameEventHub.StorePairGrants(Hub.list20400);
        }

        [MsgIds(11503)]
        void On11503(Message_kx message) { GameEventHub.SetFloatA(message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(11504)]
        void On11504(Message_kx message) { GameEventHub.SetMark(message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(11505)]
        void On11505(Message_kx message) { GameEventHub.SetCountdownValue(message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(20411)]
        void On20411(Message_kx message) { GameEventHub.ClearMark(message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(12103)]
        void On12103(Message_kx message) { GameEventHub.RaiseSnsRewardReceived(message.GetBody<S2CStructSnsReward>()); }

        [MsgIds(22001)]
        void On22001(Message_kx message) { GameEventHub.RaiseCopyActivityRewardReceived(message.GetBody<StructCopyActivityReward>()); }
    }
}
