// Messages that the hub's game data models keep until the areas that read them give the models
// their members: each handler stores its decoded message as the model's lastReceived and raises the
// row's event. The values an event carries come from the message; the contracts are named in the
// message schema's header. A running activity's record (12210) and the entries' states (12201) are
// also kept as the activity panel's records, and the bonus answer (10503) is its bonus list.
using System.Collections.Generic;
using GameScripts.GameData.Items;
using GameScripts.GameData.Training;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(12302)]
        void On12302(Message_kx message)
        {
            Hub.listG.lastReceived = message.GetBody<SocketStruct146>();
            GameEventHub.RaiseSignal076();
        }

        [MsgIds(10308)]
        void On10308(Message_kx message)
        {
            Hub.modelX.lastReceived = message.GetBody<SocketStruct092>();
            GameEventHub.RaiseSignal142();
        }

        // Kept whole; a ranking type's boards also fill the ranking record.
        [MsgIds(12401)]
        void On12401(Message_kx message)
        {
            var text = message.GetBody<SocketStruct056>();
            Hub.modelN.lastReceived = text;
            Hub.LoadRankingBoards(text.Field1);
        }

        [MsgIds(12411)]
        void On12411(Message_kx message) { Hub.modelG.lastReceived = message.GetBody<SocketStruct055>(); }

        [MsgIds(12501)]
        void On12501(Message_kx message)
        {
            Hub.modelH.lastReceived = message.GetBody<SocketStruct143>();
            GameEventHub.RaiseSignal169();
        }

        [MsgIds(12210)]
        void On12210(Message_kx message)
        {
            var record = message.GetBody<SocketStruct143>();
            Hub.modelH.lastReceived = record;
            GameEventHub.StoreActivityRecord(record);
        }

        [MsgIds(12211)]
        void On12211(Message_kx message)
        {
            Hub.modelH.lastReceived = message.GetBody<SocketStruct153>();
            GameEventHub.RaiseSignal170();
        }

        [MsgIds(12901)]
        void On12901(Message_kx message) { Hub.modelH.lastReceived = message.GetBody<SocketStruct160>(); }

        // The confirmed day reaches the screens through the day-reward event (the daily rewards, the
        // activity panel's day rows).
        [MsgIds(11004)]
        void On11004(Message_kx message)
        {
            int value = message.GetBody<SocketStruct092>().Field1;
            Hub.modelH.mark = 1;
            GameEventHub.RaiseSignal168(value);
            GameEventHub.RaiseDayRewardClaimed(value);
        }

        [MsgIds(10122)]
        void On10122(Message_kx message) { Hub.modelT.lastReceived = message.GetBody<SocketStruct263>(); }

        // The enhance answer names the item enhanced: it is one level up, and its views hear of it
        // as of an updated item.
        [MsgIds(10212)]
        void On10212(Message_kx message)
        {
            var enhanced = message.GetBody<SocketStruct084>();
            Hub.modelD.lastReceived = enhanced;
            GameEventHub.RaiseSignal098();
            ClientItem item;
            if (Hub.clientItemMap.TryGetItem(enhanced.Field1, out item) && item.RaiseEnhanceLevel())
                GameEventHub.RaiseSignal179(item);
        }

        [MsgIds(10222)]
        void On10222(Message_kx message)
        {
            Hub.refE = message.GetBody<SocketStruct244>();
            GameEventHub.RaiseSignal157();
        }

        [MsgIds(10223)]
        void On10223(Message_kx message)
        {
            var body = message.GetBody<SocketStruct240>();
            Hub.gameCopyCatalog.lastReceived = body;
            GameEventHub.RaiseSignal041(body);
        }

        [MsgIds(10224)]
        void On10224(Message_kx message) { Hub.gameCopyCatalog.lastReceived = message.GetBody<SocketStruct092>(); }

        // Entry id and level, kept among the player's levelled entries; the events carry the id.
        [MsgIds(10226)]
        void On10226(Message_kx message) { GameEventHub.RaiseSignal130(KeepEntryMessage(message)); }

        [MsgIds(10227)]
        void On10227(Message_kx message) { GameEventHub.RaiseSignal046(KeepEntryMessage(message)); }

        static int KeepEntryMessage(Message_kx message)
        {
            var body = message.GetBody<SocketStruct078>();
            Hub.entryListModel.Keep(body);
            return body.Field1;
        }

        [MsgIds(10236)]
        void On10236(Message_kx message) { Hub.modelS.values.AddRange(message.GetBody<SocketStruct082>().Field1); }

        [MsgIds(10503)]
        void On10503(Message_kx message)
        {
            var body = message.GetBody<SocketStruct248>();
            Hub.modelG.lastReceived = body;
            List<StructKeyValue> keyValues = body.Field2 != null ? body.Field2.Field1 : new List<StructKeyValue>();
            GameEventHub.RaiseSignal070(body.Field1, keyValues, body.Field3, body.Field4);
            Hub.pendingRecords = keyValues;
            GameEventHub.RaisePendingListChanged(keyValues);
            GameEventHub.RaiseBonusListReceived(body.Field1, GameEventHub.BonusItems(keyValues), body.Field3, body.Field4);
        }

        [MsgIds(11007)]
        void On11007(Message_kx message) { Hub.modelM.lastReceived = message.GetBody<SocketStruct183>(); }

        [MsgIds(11008)]
        void On11008(Message_kx message) { Hub.modelM.lastReceived = message.GetBody<SocketStruct212>(); }

        [MsgIds(11009)]
        void On11009(Message_kx message) { Hub.modelM.lastReceived = message.GetBody<SocketStruct057>(); }

        [MsgIds(11010)]
        void On11010(Message_kx message) { Hub.modelM.lastReceived = message.GetBody<SocketStruct086>(); }

        [MsgIds(11901)]
        void On11901(Message_kx message)
        {
            var body = message.GetBody<SocketStruct258>();
            Hub.refF = body;
            Hub.modelI.lastReceived = body;
            GameEventHub.RaiseSignal158();
        }

        [MsgIds(12201)]
        void On12201(Message_kx message)
        {
            var body = message.GetBody<SocketStruct210>();
            Hub.modelG.lastReceived = body;
            GameEventHub.StoreActivityStates(body.Field1);
        }

        [MsgIds(12203)]
        void On12203(Message_kx message)
        {
            Hub.modelG.lastReceived = message.GetBody<SocketStruct126>();
            GameEventHub.RaiseSignal074();
        }

        [MsgIds(12204)]
        void On12204(Message_kx message) { Hub.modelG.lastReceived = message.GetBody<SocketStruct092>(); }

        [MsgIds(12701)]
        void On12701(Message_kx message)
        {
            var body = message.GetBody<SocketStruct117>();
            Hub.modelL.lastReceived = body;
            SocketStruct102 player = Hub.Player;
            if (player != null && player.Field1 == body.Field4)
            {
                Hub.roleTraining.Apply(body.Field1, body.Field2, body.Field3);
                TrainingStage stage = TrainingTables.Instance.Stage(body.Field2);
                if (stage != null)
                    DungeonCounterFormat.Rebuild(stage.limitBonus);
            }
            GameEventHub.RaiseSignal153(body.Field1, body.Field2, body.Field3, body.Field4);
        }

        [MsgIds(12702)]
        void On12702(Message_kx message) { GameEventHub.RaiseSignal156(KeepTrainingResult(message)); }

        [MsgIds(12703)]
        void On12703(Message_kx message) { GameEventHub.RaiseSignal154(KeepTrainingResult(message)); }

        // A result of 1 moves the role training on to its next stage, which the player record's
        // training record (field 34) takes: flag, stage and points in its first three fields.
        static int KeepTrainingResult(Message_kx message)
        {
            var body = message.GetBody<SocketStruct092>();
            Hub.modelL.lastReceived = body;
            if (body.Field1 != 1)
                return body.Field1;
            RoleTrainingState training = Hub.roleTraining;
            training.Advance();
            SocketStruct102 player = Hub.Player;
            if (player != null)
                player.Field34 = new SocketStruct150 { Field1 = training.flag, Field2 = training.stage, Field3 = training.points, Field4 = player.Field1 };
            return body.Field1;
        }
    }
}
