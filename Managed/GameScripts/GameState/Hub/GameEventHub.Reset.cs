// Puts the player's state back to a fresh, empty one: new per-player models, the lasting models
// cleared in place, the values of a new game. Subscribers stay subscribed, except the handlers the
// limit record and the guide manager detach themselves.
using System.Collections.Generic;
using GameScripts.GameData.Copies;
using GameScripts.GameData.Items;
using socket_struct;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public const float FloatAOnReset = 0f;

        public void ResetState()
        {
            if (messageSlotMade != null)
                messageSlotMade.ClearList();
            modelV.Clear();
            if (landWarDataMade != null)
                landWarDataMade.Clear();
            intListA.Clear();
            refH = null;
            serverClock.Reset();
            if (remainingCountsMade != null)
                remainingCountsMade.Reset();
            if (pvaiModelMade != null)
                pvaiModelMade.Reset();
            if (unionModelMade != null)
                unionModelMade.Clear();
            if (battleRoomStateMade != null)
                battleRoomStateMade.Reset();
            if (progressBookMade != null)
                progressBookMade.Reset();

            clientItemMap = new ClientItemMap();
            inventory = new Inventory();
            modelX = new ModelX();
            modelR = new ModelR();
            sceneTicker = new SceneTicker();
            gameCopyCatalog = new GameCopyCatalog();
            currentCopy = new CurrentCopy { first = 1 };
            entryListModel = new EntryListModel();
            slotLayoutMade = null;
            modelF = new ModelF { flag = true };
            modelG = new ModelG();
            modelH = new ModelH();
            listG = new ListHolder();
            modelE = new ModelE();
            modelD = new ModelD();
            ResetWorkbenchRecords();
            ResetShopRecords();
            modelB = new ModelB();
            modelA = new ModelA();
            modelI = new ModelI();
            modelJ = new ModelJ();
            modelK = new ModelK();
            modelL = new ModelL();
            storageModelMade = null;
            pendingRecordMade = null;
            pendingRecords = new List<StructKeyValue>();
            featureStateMade = null;
            roleTrainingMade = null;

            questManager.Reset();
            limitRecord.Clear(this);
            messageModelC.Clear();
            sharedModel.Clear();
            messageModelA.Clear();
            modelU.Clear();
            chatLog.Clear();
            serviceMessages.messages.Clear();
            modelN.Clear();
            guidePopUpManager.Reset();
            intListB.Clear();
            modelO.Clear();

            modelT.flag = false;
            modelT.text = "";
            lastNoticeText = "";
            longQuad = new LongQuad();
            floatA = FloatAOnReset;
            countdownValue = 0;
            pendingRewardCopyId = 0;
            if (!keepSelfInfo)
                selfInfo = null;
            intB = 0;
            staticFlagH = true;
            staticFlagI = false;
            staticFlagJ = false;
            staticLongC = 0;
            listBuilder.Rebuild();
            intM = 0;
            intO = 0;
            ResetGameDataRecords();
            ResetActivityRecords();
            ResetCharacterRecords();
            ResetFriendRecords();
            claimedLevelRewards.Clear();
            levelRecordMade = null;
            dailyRewardRecordMade = null;
            giftStageId = NoGiftStage;
            giftStageState = 0;
        }

        // The flags of three interface models.
        public static void ResetViewFlags()
        {
            GameEventHub hub = Singleton<GameEventHub>.instance;
            hub.modelG.flagA = true;
            hub.modelG.flagB = true;
            hub.modelT.flag = false;
            hub.modelO.flag = false;
            hub.rewardNoticeShown = false;
        }
    }
}
