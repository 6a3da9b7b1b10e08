// The stage walk's messages: the state fills the walk model and the stage record the guard request
// sends, a confirmed step is kept, and the guard's battle is entered with its return to the walk.
using GameScripts.GameData.StageWalk;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        [Test]
        public void TheWalksStateMovesTheMarkerAndTheGuardsBattleIsEntered()
        {
            try
            {
                Hub.stageWalkModel.highestStageId = 1003;
                CollectionAssert.AreEqual(new[] { "StageWalkChanged()", "ActionCountChanged()" },
                                          Dispatch(Frame(11701, new SocketStruct099 { Field1 = 1002, Field2 = 8, Field3 = 4 })));
                StageWalkModel walk = Hub.stageWalkModel;
                Assert.AreEqual(new[] { 1002, 1003, 8, 8, 4 },
                                new[] { walk.currentStageId, walk.highestStageId, walk.currentStep, walk.currentStepIndex, Hub.walkActionCount });
                Assert.AreEqual(1002, Hub.modelA.records[0].value, "the stage the guard request names");

                Message_kx confirmed = new Message_kx(11703, 0, new System.IO.MemoryStream());
                CollectionAssert.IsEmpty(Dispatch(confirmed));
                Assert.AreSame(confirmed, Hub.modelA.lastReceived);

                Hub.sceneChoice.mode = 3;
                Assert.IsTrue(MsgSender.Send11704());
                CollectionAssert.IsEmpty(Dispatch(new Message_kx(11704, 0, new System.IO.MemoryStream())));
                Assert.AreEqual(new[] { 1002, 0, SceneChoice.BattleScene }, new[] { Hub.currentCopy.copyId, Hub.sceneChoice.mode, Hub.currentScene });
                Assert.AreEqual(SceneChoice.BattleSceneName, GameEventHub.GetTargetSceneName());
                Assert.IsTrue(walk.walking, "the battle's end returns to the walk");
            }
            finally
            {
                Hub.stageWalkModel = new StageWalkModel();
                Hub.walkActionCount = 0;
                Hub.modelA.records.Clear();
            }
        }
    }
}
