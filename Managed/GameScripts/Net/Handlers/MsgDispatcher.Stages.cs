// Entering a stage (10601) and its result (10602): the guide pop-ups and the copy catalogue learn
// of them, the scene choice keeps the rewards; a copy's follow-up (11705) and limit (11706); the
// copy notice list (20300).
using System.Collections.Generic;
using GameScripts.GameState;
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        const string NoRewardsText = "Message dispatcher: a stage result without rewards";

        // The server let the selected copy be entered: its stage is the battle the battle scene sets up.
        [MsgIds(10601, NeedsPlayer = true, SceneEntry = true)]
        void On10601(Message_kx message)
        {
            GameEventHub hub = Hub;
            if (GameEventHub.selectedCopyId > 0)
            {
                hub.battleInfo.battleType = 0;
                hub.battleInfo.stageId = GameEventHub.selectedCopyId;
            }
            hub.guidePopUpManager.RememberCurrentCopy();
            hub.sceneChoice.ResetAndReturn();
        }

        [MsgIds(10602)]
        void On10602(Message_kx message)
        {
            var result = message.GetBody<SocketStruct293>();
            GameEventHub hub = Hub;
            if (result.Field5 != null)
            {
                hub.guidePopUpManager.OnCopyResult(result.Field5.Field1);
                hub.gameCopyCatalog.OnCopyPassed(result.Field5);
            }
            SceneChoice choice = hub.sceneChoice;
            choice.rewards = result.Field1;
            if (choice.rewards == null)
                PeerLog.Message(NoRewardsText);
            choice.rewardValue = result.Field4;
            choice.rewardFactor = result.Field6;
            // The result panel shows its totals and items from the battle record.
            hub.battleRecord.entries = RewardEntries(result.Field1);
            hub.battleRecord.multiplier = result.Field6;
            if (result.Field5 != null)
                StageResultReport.OnRewarded();
        }

        // The server's rewards as the battle record keeps them: kind, amount (an item's id) and count.
        static List<RewardEntry> RewardEntries(List<StructReward> rewards)
        {
            if (rewards == null)
                return null;
            var entries = new List<RewardEntry>(rewards.Count);
            foreach (StructReward reward in rewards)
                if (reward != null)
                    entries.Add(new RewardEntry { kind = reward.Field1, value = reward.Field2, count = reward.Field3 });
            return entries;
        }

        // A copy's follow-up: its copy becomes the current copy, the server is asked for its next
        // pick (11701) and the hub's modelA keeps the message; a body that does not decode changes
        // and asks nothing.
        [MsgIds(11705)]
        void On11705(Message_kx message)
        {
            var followUp = message.GetBody<SocketStruct234>();
            GameEventHub hub = Hub;
            hub.currentCopy.copyId = followUp.Field1;
            MsgSender.Send11701();
            hub.modelA.lastReceived = followUp;
        }

        [MsgIds(11706)]
        void On11706(Message_kx message) { GameEventHub.RaiseSignal033(); }

        [MsgIds(20300)]
        void On20300(Message_kx message)
        {
            var notice = message.GetBody<SocketStruct141>();
            Hub.gameCopyCatalog.SetNotice(notice.Field1, notice.Field2);
        }
    }
}
