// Battle and war-field entries the server sends on its own: before the sign-in and while no request
// asked for one they are dropped with one counted line however many come, and load no level; the
// answer to a request sent over the loopback link enters the scene once.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameNetTests;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        static IEnumerable<object[]> SceneEntryCases()
        {
            var members = new SocketStruct215();
            members.Field1.Add(new SocketStruct093 { Field1 = 5 });
            yield return new object[] { IntFrame(11110, 7), (Func<bool>)(() => MsgSender.Send11203(78, 1)), SceneChoice.BattleSceneName };
            yield return new object[] { IntFrame(11110, 7), (Func<bool>)MsgSender.Send11109, SceneChoice.BattleSceneName };
            yield return new object[] { Frame(11206, members), (Func<bool>)MsgSender.Send11206, SceneChoice.BattleSceneName };
            yield return new object[] { Frame(12601, members), (Func<bool>)(() => MsgSender.Send12601(5)), SceneChoice.BattleSceneName };
            yield return new object[] { new Message_kx(11704, 0, new MemoryStream()), (Func<bool>)MsgSender.Send11704, SceneChoice.BattleSceneName };
            yield return new object[] { new Message_kx(10601, 0, new MemoryStream()), (Func<bool>)(() => MsgSender.Send10601(1001)), SceneChoice.BattleSceneName };
            yield return new object[] { Frame(20100, new StructNewLand { Field1 = 3 }), (Func<bool>)(() => MsgSender.Send20100(3)), MsgDispatcher.UnionWarSceneName };
        }

        [TestCaseSource("SceneEntryCases")]
        public void ASceneEntryIsTakenOnlyAsTheAnswerToItsRequest(Message_kx frame, Func<bool> ask, string scene)
        {
            int id = frame.messageId;
            byte[] body = frame.body.ToArray();
            Func<Message_kx> copy = () => new Message_kx(id, 0, new MemoryStream(body));
            var log = new LogRecorder();
            log.Start();
            try
            {
                object player = Hub.selfInfo;
                Hub.selfInfo = null;
                for (int i = 0; i < 1000; i++)
                    dispatcher.Handle(copy());
                Hub.selfInfo = player;
                for (int i = 0; i < 1000; i++)
                    dispatcher.Handle(copy());
                CollectionAssert.IsEmpty(loadedLevels, "no scene loaded for frames nobody asked for");
                CollectionAssert.AreEqual(new[]
                {
                    "Message dispatcher: no player has signed in, so this message is refused: message id " + id,
                    "Message dispatcher: a scene entry no request asked for is dropped: message id " + id,
                }, log.messages.Where(line => line.StartsWith("Message dispatcher:")).ToList());

                Assert.IsTrue(ask());
                dispatcher.Handle(copy());
                CollectionAssert.AreEqual(new[] { GameEventHub.LoadingSceneName }, loadedLevels, "the asked-for scene is entered");
                Assert.AreEqual(scene, GameEventHub.GetTargetSceneName());
                dispatcher.Handle(copy());
                Assert.AreEqual(1, loadedLevels.Count, "the request is used up by its answer");
            }
            finally
            {
                log.Stop();
            }
        }
    }
}
