// The player-versus-AI messages, each relayed to the hub's player-versus-AI model, and the messages
// that prepare the scene choice and the battle's members before they enter the battle scene.
using System.Collections.Generic;
using GameScripts.Battle;
using GameScripts.GameData.Copies;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const int PvaiSlotCount = 4;
        public const int DefaultPvaiStage = 1001;
        public const int PvaiBattleEntry = 6;
        public const int RoomBattleEntry = 7;
        public const int SharedRoomBattleEntry = 11;
        public const int HomeScene = 2;

        static PvaiModel Pvai { get { return Hub.pvaiModel; } }

        [MsgIds(11102)]
        void On11102(Message_kx message)
        {
            var rooms = message.GetBody<SocketStruct190>();
            Pvai.Raise11102(rooms.Field1, rooms.Field2);
        }

        // Both values cut to their low 32 bits, the second field first.
        [MsgIds(11103)]
        void On11103(Message_kx message)
        {
            var pair = message.GetBody<SocketStruct054>();
            Pvai.Raise11103((int)pair.Field2, (int)pair.Field1);
        }

        [MsgIds(11104)]
        void On11104(Message_kx message)
        {
            var players = message.GetBody<SocketStruct192>();
            Pvai.Raise11104(players.Field1, players.Field2, players.Field3);
        }

        [MsgIds(11105)]
        void On11105(Message_kx message)
        {
            var pair = message.GetBody<SocketStruct193>();
            Pvai.Raise11105(pair.Field1, pair.Field2);
        }

        [MsgIds(11106)]
        void On11106(Message_kx message) { Pvai.Raise11106(message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(11107)]
        void On11107(Message_kx message)
        {
            var values = message.GetBody<SocketStruct195>();
            Pvai.Raise11107(values.Field1, values.Field2);
        }

        // 11108 and 11109 raise one model event, told apart by its flag.
        [MsgIds(11108)]
        void On11108(Message_kx message) { Pvai.Raise11108(true, message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(11109)]
        void On11109(Message_kx message) { Pvai.Raise11108(false, message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(11115)]
        void On11115(Message_kx message)
        {
            var room = message.GetBody<SocketStruct191>();
            Pvai.Raise11115(room.Field1, room.Field2);
        }

        [MsgIds(11117)]
        void On11117(Message_kx message) { Pvai.SetFirstCount(message.GetBody<SocketStruct092>().Field1); }

        [MsgIds(11203)]
        void On11203(Message_kx message) { Pvai.AddResult(message.GetBody<S2CStructPvaiEnd>()); }

        // A message without its reward fails before the model hears of it.
        [MsgIds(11116)]
        void On11116(Message_kx message)
        {
            StructReward reward = message.GetBody<S2CStructPvaiReward>().Field1;
            if (reward == null)
                throw new System.IO.InvalidDataException("Message 11116 carries no reward");
            Pvai.Raise11116(reward.Field1, reward.Field2, reward.Field3);
        }

        // The attempts left after a challenge, as the purchase answer (11205) carries them.
        [MsgIds(11204)]
        void On11204(Message_kx message) { Pvai.SetSecondCount((int)message.GetBody<SocketStruct084>().Field1); }

        [MsgIds(11201)]
        void On11201(Message_kx message) { Pvai.Raise11201(message.GetBody<S2CStructPvaiPlayers>().Field1); }

        [MsgIds(11202)]
        void On11202(Message_kx message) { Pvai.SetLogs(message.GetBody<S2CStructPvaiLogs>().Field1); }

        [MsgIds(11209)]
        void On11209(Message_kx message)
        {
            var notice = message.GetBody<S2CStructPendingNotice>();
            Hub.pendingNotice.Set(notice.Field1, notice.Field2, notice.Field3);
        }

        // The members of the filled slots, in slot order, then the stage (1001 for none) and the
        // battle scene.
        [MsgIds(11110, NeedsPlayer = true, SceneEntry = true)]
        void On11110(Message_kx message)
        {
            GameEventHub hub = Hub;
            hub.battleMembers.Clear();
            for (int index = 0; index < PvaiSlotCount; index++)
            {
                PvaiSlotWidget slot = hub.pvaiModel.FindSlot(index);
                if (slot != null && slot.member != null)
                    hub.battleMembers.Add(slot.member);
            }
            int stage = message.GetBody<SocketStruct092>().Field1;
            hub.sceneChoice.nextScene = stage > 0 ? stage : DefaultPvaiStage;
            hub.sceneChoice.mode = 2;
            hub.EnterScene(SceneChoice.BattleSceneName, PvaiBattleEntry);
        }

        [MsgIds(11206, NeedsPlayer = true, SceneEntry = true)]
        void On11206(Message_kx message)
        {
            EnterRoomBattle(message.GetBody<SocketStruct215>(), 3, RoomBattleEntry);
            GameEventHub.RaiseRoomBattleEntered();
        }

        [MsgIds(12601, NeedsPlayer = true, SceneEntry = true)]
        void On12601(Message_kx message) { EnterRoomBattle(message.GetBody<SocketStruct215>(), 5, SharedRoomBattleEntry); }

        // The message's own list becomes the battle's members.
        static void EnterRoomBattle(SocketStruct215 members, int mode, int sceneId)
        {
            GameEventHub hub = Hub;
            hub.battleMembers = members.Field1;
            hub.sceneChoice.nextScene = GameCopyCatalog.PickRandomCategory5();
            hub.sceneChoice.mode = mode;
            hub.EnterScene(SceneChoice.BattleSceneName, sceneId);
        }

        public const int RemovalFromBattle = 2;

        // Outside a battle only the player's own removal counts: it returns to the home scene. In a
        // battle a removal of kind 2 takes the actor off its side and out of the registry.
        [MsgIds(11114)]
        void On11114(Message_kx message)
        {
            var removal = message.GetBody<SocketStruct194>();
            GameEventHub hub = Hub;
            ActorRegistry registry = CurrentRegistry;
            if (registry != null)
            {
                if (removal.Field1 == RemovalFromBattle)
                    RemoveFromBattle(registry, removal.Field2);
                return;
            }
            SocketStruct102 player = hub.Player;
            if (player != null && removal.Field2 == player.Field1)
            {
                hub.sceneChoice.mode = 0;
                hub.EnterScene(GameEventHub.HomeSceneName, HomeScene);
            }
        }

        // The registry keeps each side in a table of its own: side 1, the opponents, in the second.
        static void RemoveFromBattle(ActorRegistry registry, long id)
        {
            if (registry.GetActor(id) == null)
                return;
            if (registry.GetMonsterActor(id) != null)
                registry.RemoveOpponent(id, true);
            else
                registry.OnPlayerLeft(id, true);
            registry.ForgetActor(id);
        }
    }
}
