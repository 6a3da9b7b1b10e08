// The enter-game snapshot (10110): the player record, unlocks and their pending count, values,
// inventory and items, the progress book, quests, battle roster, player-versus-AI values and
// remaining counts, the daily book, keyed ids and list panels, then the first requests of the game
// and, for a newcomer, the first scene; a positive return record becomes the return point and names
// its scene resource. The snapshot is the message's first reference field. It is checked before
// the hub is reset, so a message without a snapshot, or a snapshot without its player record,
// leaves the previous state whole; absent lists count as empty.
using System.Collections.Generic;
using GameScripts.Config;
using GameScripts.GameData;
using GameScripts.GameData.Items;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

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
        // The client setting of the town's shared scene number.
        public const string TownSceneNumberKey = "townSceneNumber";
        public const int NewcomerSceneKind = 14;
        public const int NewcomerLevelLimit = 1;
        // The unlock whose state lets unlocks count as pending at enter game.
        public const int PendingUnlocksGate = 22;
        const string NoPlayerText = "Message dispatcher: an enter-game message without its snapshot or the snapshot's player record is ignored";

        // Whether the level of a scene name can be loaded; tests replace it.
        public static System.Func<string, bool> sceneResourceCheck = name => Application.CanStreamedLevelBeLoaded(name);

        [MsgIds(10110)]
        void On10110(Message_kx message)
        {
            SocketStruct204 snapshot = message.GetBody<SocketStruct207>().Field1;
            SocketStruct102 player = snapshot != null ? snapshot.Field2 : null;
            if (player == null)
            {
                PeerLog.Warning(NoPlayerText);
                return;
            }
            GameEventHub hub = Hub;
            hub.ResetState();
            hub.achievementBook.BuildAllFromTable();
            hub.entered = false;
            Singleton<PlayerIdHolder>.instance.playerId = player.Field1;
            hub.selfInfo = player;
            hub.FillSocialProfile(player);
            hub.playerHeader = snapshot.Field1;
            GameEventHub.SetLevelProgress(player.Field40, player.Field3);

            if (snapshot.Field24 != null)
                hub.UnlockIds.AddRange(snapshot.Field24.Field1);
            // Read before the snapshot's unlock states replace the previous ones.
            hub.RecountUnlocks();
            if (!GameEventHub.IsUnlockOpen(PendingUnlocksGate))
                hub.pendingUnlockCount = 0;

            hub.enterValue = snapshot.Field17;
            hub.recordList16 = snapshot.Field16 != null ? snapshot.Field16.Field1 : new List<StructKeyValue>();
            hub.unlockStates = snapshot.Field18 != null ? snapshot.Field18.Field1 : new List<SocketStruct112>();
            GameEventHub.snapshotText = snapshot.Field25 ?? "";
            hub.keyedCounters = snapshot.Field20 != null ? snapshot.Field20.Field1 : new List<StructItemCount>();
            hub.StageCountsFromKeyedCounters();

            Inventory inventory = hub.inventory;
            inventory.SetBag4Size(player.Field11);
            inventory.SetBag1Size(player.Field24);
            inventory.SetBag3Size(player.Field10);
            inventory.SetBag2Size(player.Field23);
            inventory.SetBag0Size(player.Field25);
            if (snapshot.Field3 != null)
                foreach (SocketStruct185 record in snapshot.Field3.Field1)
                    AddSnapshotItem(hub, record);

            SocketStruct216 book = snapshot.Field7;
            hub.progressBook.Load(book != null ? book.Field2 : null, book != null ? book.Field1 : null);
            hub.progressBook.LoadExtra(snapshot.Field6);
            hub.TakeRewardBook();
            hub.questManager.LoadQuestStates(QuestCountersOf(snapshot.Field9 != null ? snapshot.Field9.Field1 : null),
                                             QuestStatesOf(snapshot.Field8 != null ? snapshot.Field8.Field1 : null));
            hub.questManager.LoadExtra(snapshot.Field19 != null ? snapshot.Field19.Field1 : null);
            hub.remainingCounts.Rebuild();
            hub.battleRoster.Load(snapshot.Field4 != null ? snapshot.Field4.Field1 : null);
            hub.slotLayout.Load(player.Field5);
            hub.gameCopyCatalog.LoadProgress(snapshot.Field5);
            hub.pvaiModel.LoadSnapshot(snapshot);
            MsgSender.Send10203();
            hub.dailyBook.Rebuild();
            hub.dailyBook.Load(snapshot.Field13 != null ? snapshot.Field13.Field1 : null);
            hub.dailyBook.value = player.Field22;
            GameEventHub.RaiseSignal173();

            // A new entry is in no shared scene yet: a newcomer goes to its first scene, any other
            // role asks for the town when the client has one, whose answer (10201) brings it there.
            GameEventHub.sceneEntryValue = 0;
            int townScene = ClientConfig.GetInt(TownSceneNumberKey);
            if (player.Field3 <= NewcomerLevelLimit)
                EnterNewcomerScene(hub);
            else if (townScene > 0)
                MsgSender.Send10201(townScene);
            hub.dailyBook.list = snapshot.Field21 != null ? snapshot.Field21.Field1 : new List<StructKeyValue>();
            hub.guidePopUpManager.Initialise();
            hub.keyedIdLists.Reset();
            hub.listPanelModel.Reset();
            AddKeyedIds(hub.keyedIdLists, snapshot.Field23);
            GameEventHub.noticeText = snapshot.Field22 ?? "";
            SetReturnPoint(hub, player.Field34);
            hub.listPanelModel.BuildAndApplyList(snapshot.Field14);
        }

        // Every id n of an entry's list is kept under n - 1 with the entry's value.
        static void AddKeyedIds(KeyedIdLists lists, SocketStruct209 entries)
        {
            if (entries == null)
                return;
            foreach (SocketStruct141 entry in entries.Field1)
                if (entry != null)
                    foreach (int n in entry.Field2)
                        lists.Add(n - 1, entry.Field1);
        }

        // A positive scene id becomes the return point, and its scene row's number names the scene
        // resource (left as it was without the row); otherwise the resource is the base one.
        static void SetReturnPoint(GameEventHub hub, SocketStruct150 back)
        {
            if (back == null || back.Field2 <= 0)
            {
                ReturnPoint.SceneResourceName = SceneResourceNameOf(ReturnPoint.ReturnSceneBase);
                return;
            }
            int number;
            if (EnterGameTables.Instance.TryGetSceneNumber(back.Field2, out number))
                ReturnPoint.SceneResourceName = SceneResourceNameOf(number + ReturnPoint.ReturnSceneBase);
            hub.returnPoint.Set(back.Field1, back.Field2, back.Field3);
        }

        static string SceneResourceNameOf(int number)
        {
            return string.Format(System.Globalization.CultureInfo.InvariantCulture, ReturnPoint.SceneResourceFormat, number);
        }

        static void AddSnapshotItem(GameEventHub hub, SocketStruct185 record)
        {
            if (record != null)
                AddItemRecord(hub, record);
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
