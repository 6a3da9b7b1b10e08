// The enter-game snapshot (10110): the player record, unlocks, values, inventory and items, the
// quests, the player-versus-AI values and remaining counts, then the first requests of the game
// and, for a newcomer, the first scene; a positive return record becomes the return point. The
// snapshot is checked before the hub is reset, so a snapshot without its player record leaves the
// previous state whole; absent lists count as empty.
using System.Collections.Generic;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        // The client settings of the newcomer's first quest (accepted on entry) and first scene: its
        // number and its level name.
        public const string NewcomerQuestKey = "newcomerQuest";
        public const string NewcomerSceneNumberKey = "newcomerSceneNumber";
        public const string NewcomerSceneKey = "newcomerScene";
        public const string DefaultNewcomerScene = "Newcomer";
        public const int NewcomerSceneKind = 14;
        public const int NewcomerLevelLimit = 1;
        const string NoPlayerText = "Message dispatcher: an enter-game snapshot without its player record is ignored";

        // Whether the level of a scene name can be loaded; tests replace it.
        public static System.Func<string, bool> sceneResourceCheck = name => Application.CanStreamedLevelBeLoaded(name);

        [MsgIds(10110)]
        void On10110(Message_kx message)
        {
            var snapshot = message.GetBody<SocketStruct204>();
            SocketStruct102 player = snapshot.Field2;
            if (player == null)
            {
                Debug.LogWarningMessage(NoPlayerText);
                return;
            }
            GameEventHub hub = Hub;
            hub.ResetState();
            hub.entered = false;
            Singleton<PlayerIdHolder>.instance.playerId = player.Field1;
            hub.selfInfo = player;
            hub.playerHeader = snapshot.Field1;

            if (snapshot.Field24 != null)
                hub.UnlockIds.AddRange(snapshot.Field24.Field1);

            hub.enterValue = snapshot.Field17;
            hub.recordList16 = snapshot.Field16 != null ? snapshot.Field16.Field1 : new List<StructKeyValue>();
            hub.unlockStates = snapshot.Field18 != null ? snapshot.Field18.Field1 : new List<SocketStruct112>();
            GameEventHub.snapshotText = snapshot.Field25 ?? "";
            hub.keyedCounters = KeyedCountersOf(snapshot.Field20);

            Inventory inventory = hub.inventory;
            inventory.SetBag4Size(player.Field11);
            inventory.SetBag1Size(player.Field24);
            inventory.SetBag3Size(player.Field10);
            inventory.SetBag2Size(player.Field23);
            inventory.SetBag0Size(player.Field25);
            if (snapshot.Field3 != null)
                foreach (SocketStruct185 record in snapshot.Field3.Field1)
                    AddSnapshotItem(hub, record);

            hub.questManager.LoadQuestStates(QuestCountersOf(snapshot.Field9 != null ? snapshot.Field9.Field1 : null),
                                             QuestStatesOf(snapshot.Field8 != null ? snapshot.Field8.Field1 : null));
            hub.progressBook.LoadExtra(snapshot.Field6);
            hub.gameCopyCatalog.LoadProgress(snapshot.Field5);
            hub.remainingCounts.Rebuild();
            hub.slotLayout.Load(player.Field5);
            hub.pvaiModel.LoadSnapshot(snapshot);
            MsgSender.Send10203();
            Screens.Character.PlayerStatsBar.SetCapFormat(PlayerFields.TitleId(player));
            GameEventHub.RaiseSignal173();

            if (player.Field3 <= NewcomerLevelLimit)
                EnterNewcomerScene(hub);
            hub.guidePopUpManager.Initialise();
            GameEventHub.noticeText = snapshot.Field22 ?? "";
            SocketStruct150 back = player.Field34;
            if (back != null && back.Field2 > 0)
                hub.returnPoint.Set(back.Field1, back.Field2, back.Field3);
        }

        static void AddSnapshotItem(GameEventHub hub, SocketStruct185 record)
        {
            if (record == null || record.Field3 == null)
                return;
            var item = new ClientItem { uniqueId = record.Field1 };
            item.InitFromMessage(record.Field3);
            hub.clientItemMap.Add(record.Field1, item);
            hub.inventory.PutItem(record.Field2, item);
        }

        // The snapshot's keyed records as (key, first value) counters; the second value starts at 0.
        static List<StructItemCount> KeyedCountersOf(SocketStruct170 records)
        {
            var counters = new List<StructItemCount>();
            if (records != null)
                foreach (StructKeyValue record in records.Field1)
                    if (record != null)
                        counters.Add(new StructItemCount { Field1 = (int)record.Field1, Field2 = (int)record.Field2 });
            return counters;
        }

        static void EnterNewcomerScene(GameEventHub hub)
        {
            hub.questManager.OnQuestAccepted(ClientConfig.GetInt(NewcomerQuestKey));
            int scene = ClientConfig.GetInt(NewcomerSceneNumberKey);
            string name = ClientConfig.GetString(NewcomerSceneKey, DefaultNewcomerScene);
            hub.sceneChoice.nextScene = scene;
            hub.newcomerState = GameEventHub.NewcomerStateOn;
            if (sceneResourceCheck(name))
            {
                hub.EnterScene(name, NewcomerSceneKind);
                return;
            }
            MsgSender.Send10601(scene);
            MsgSender.Send164(1);
        }
    }
}
