// The stage walk's messages: its state (11701: the stage, the step the marker stands on and the
// walk actions left) fills the hub's walk model and the stage record the guard request names; the
// confirmed steps (11702 automatic, 11703 by tap) are kept by modelA until the state that follows
// them moves the marker; the guard's battle (11704) is entered at once, its end returning to the
// walk.
using GameScripts.GameData.StageWalk;
using GameScripts.GameState;
using socket_struct;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        [MsgIds(11701)]
        void On11701(Message_kx message)
        {
            var state = message.GetBody<SocketStruct099>();
            GameEventHub hub = Hub;
            hub.modelA.lastReceived = state;
            if (hub.modelA.records.Count == 0)
                hub.modelA.records.Add(new ModelARecord());
            hub.modelA.records[0].value = state.Field1;
            StageWalkModel walk = hub.stageWalkModel;
            walk.currentStageId = state.Field1;
            walk.highestStageId = System.Math.Max(walk.highestStageId, state.Field1);
            walk.currentStep = state.Field2;
            walk.currentStepIndex = state.Field2;
            hub.walkActionCount = state.Field3;
            GameEventHub.RaiseStageWalkChanged();
            GameEventHub.RaiseActionCountChanged();
        }

        [MsgIds(11702, 11703)]
        void OnStageWalkStepConfirmed(Message_kx message) { Hub.modelA.lastReceived = message; }

        [MsgIds(11704, NeedsPlayer = true, SceneEntry = true)]
        void On11704(Message_kx message)
        {
            GameEventHub hub = Hub;
            StageWalkModel walk = hub.stageWalkModel;
            hub.currentCopy.copyId = walk.currentStageId;
            walk.walking = true;
            hub.sceneChoice.mode = 0;
            hub.EnterScene(SceneChoice.BattleSceneName, SceneChoice.BattleScene);
        }
    }
}
