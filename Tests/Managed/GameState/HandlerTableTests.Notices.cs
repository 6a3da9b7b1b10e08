// The short notice, counter and union war messages: what each raises, stores and sends, and the
// scene changes of 20100 and 20108 with and without a running battle scene.
using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace GameStateEngineTests
{
    public partial class HandlerTableTests
    {
        static Message_kx Empty(int id) { return new Message_kx(id, 0, new MemoryStream()); }
        static Message_kx IntFrame(int id, int value) { return Frame(id, new SocketStruct092 { Field1 = value }); }

        static IEnumerable<object[]> RaiseCases()
        {
            var afk = new S2CStructCopyAfk { Field1 = 1, Field2 = 2, Field3 = 3, Field4 = 4, Field5 = 5 };
            const string afkText = "(1,2,3,4,5,List`1,List`1)";
            yield return new object[] { Empty(11001), new string[0] };
            yield return new object[] { Empty(12213), new string[0] };
            yield return new object[] { Empty(12303), new string[0] };
            yield return new object[] { IntFrame(10117, 30), new[] { "NoticeRequested(wait 30 s)" } };
            yield return new object[] { IntFrame(10402, 6), new[] { "Signal098()", "Signal099(6)" } };
            yield return new object[] { Frame(10604, afk), new[] { "Signal082" + afkText } };
            yield return new object[] { Frame(10605, afk), new[] { "Signal084" + afkText } };
            yield return new object[] { Frame(10606, afk), new[] { "Signal083" + afkText } };
            yield return new object[] { Frame(10607, afk), new[] { "Signal085" + afkText } };
            yield return new object[] { Frame(10608, afk), new[] { "Signal068" + afkText } };
            yield return new object[] { Frame(10609, afk), new[] { "CopyAfkReceived(S2CStructCopyAfk)" } };
            yield return new object[] { Empty(10611), new[] { "Signal171()" } };
            yield return new object[] { Frame(10710, new StructRewardList()), new[] { "RewardsReceived(List`1)" } };
            yield return new object[] { IntFrame(11005, 3), new[] { "Signal045(3)" } };
            yield return new object[] { IntFrame(11902, 4), new[] { "Signal161(4)" } };
            yield return new object[] { Empty(11903), new[] { "Signal163()" } };
            yield return new object[] { Empty(11905), new[] { "Signal160()" } };
            yield return new object[] { IntFrame(11908, 8), new[] { "Signal165(8)" } };
            yield return new object[] { IntFrame(12212, 9), new[] { "Signal167(9)", "GiftStageChanged()" } };
            yield return new object[] { Empty(12503), new[] { "DrawBoardReset()" } };
            yield return new object[] { IntFrame(12704, 2), new[] { "Signal155(2)" } };
            yield return new object[] { Frame(20001, new StructNewLand()), new[] { "NewLandReceived(StructNewLand)" } };
            yield return new object[] { IntFrame(20005, 11), new[] { "Signal216(11)" } };
            yield return new object[] { Frame(20101, new StructUnionWarPlayer()), new[] { "UnionWarPlayerReceived(StructUnionWarPlayer)" } };
            yield return new object[] { Frame(20103, new S2COuterUnionWar()), new[] { "OuterUnionWarReceived(S2COuterUnionWar)" } };
            yield return new object[] { Frame(20104, new SocketStruct084 { Field1 = (3L << 32) + 7 }), new[] { "Signal211(7,3)" } };
            yield return new object[] { Frame(20107, new S2CUnionWarResult()), new[] { "UnionWarResultReceived(S2CUnionWarResult)" } };
            yield return new object[] { Frame(20111, new S2CUnionWarRecord()), new[] { "UnionWarRecordReceived(S2CUnionWarRecord)" } };
            yield return new object[] { Empty(20112), new[] { "Signal218()" } };
            yield return new object[] { Empty(20113), new[] { "Signal218()" } };
            yield return new object[] { Frame(30000, new StructRewardList()), new[] { "RewardListReceived(StructRewardList)" } };
            yield return new object[] { Frame(20105, new S2CUnionWarDuel { Field1 = 4, Field2 = 5, Field3 = 6 }), new[] { "Signal212(5,6)" } };
        }

        [TestCaseSource("RaiseCases")]
        public void ShortMessagesRaiseTheirEventsWithTheirValues(Message_kx frame, string[] expected)
        {
            CollectionAssert.AreEqual(expected, Dispatch(frame));
        }

        [Test]
        public void ValuesAreKeptBeforeTheyAreAnnounced()
        {
            var reward = new S2CUnionWarReward { Field1 = 1, Field2 = 2 };
            CollectionAssert.AreEqual(new[] { "UnionWarRewardReceived(S2CUnionWarReward)" }, Dispatch(Frame(20004, reward)));
            Assert.AreEqual(2, ((S2CUnionWarReward)Hub.refI).Field2);
            Dispatch(IntFrame(20005, 11));
            Assert.AreEqual(11, Hub.intO);
            CollectionAssert.AreEqual(new[] { "Signal201()", "GiftStageChanged()" }, Dispatch(IntFrame(12214, 12)));
            Assert.AreEqual(12, GameEventHub.staticIntJ);
            CollectionAssert.AreEqual(new[] { "Signal200()" }, Dispatch(IntFrame(12801, 13)));
            Assert.AreEqual(new[] { 13, 13 }, new[] { GameEventHub.staticIntI, GameEventHub.staticIntJ });
            // 10120 and 10123 share one contract: the value for the one, the text for the other.
            CollectionAssert.IsEmpty(Dispatch(Frame(10120, new SocketStruct263 { Field1 = "notice", Field2 = 14 })));
            Assert.AreEqual(14, GameEventHub.staticIntQ);
            CollectionAssert.AreEqual(new[] { "Signal020(Brightwood)" }, Dispatch(Frame(10123, new SocketStruct263 { Field1 = "Brightwood", Field2 = 14 })));
            CollectionAssert.AreEqual(new[] { "Signal022(15)" }, Dispatch(IntFrame(10709, 15)));

            var members = new SocketStruct243 { Field1 = 1 };
            members.Field2.Add(new SocketStruct093 { Field1 = 5 });
            members.Field2.Add(new SocketStruct093 { Field1 = 6 });
            Hub.listH = new List<object> { "old" };
            Dispatch(Frame(10403, members));
            CollectionAssert.AreEqual(new long[] { 5, 6 }, Hub.listH.Cast<SocketStruct093>().Select(m => m.Field1).ToArray());
        }

        [Test]
        public void TheKeepAliveIsAnsweredAndTheLandNumberGoesBackWithTheFieldAnswer()
        {
            Dispatch(Empty(10113));
            Hub.refA = null;
            Assert.IsTrue(MsgSender.Send20100(42));
            Dispatch(Frame(20100, new StructNewLand { Field1 = 42 }));
            Dispatch(IntFrame(20108, 5));
            CollectionAssert.AreEqual(new[] { 10112, 20100, 20107 }, Requests());
            Assert.AreEqual(42, ((StructNewLand)Hub.refA).Field1);
        }

        [Test]
        public void ACopysFollowUpAsksForTheNextPickAndItsLimitIsAnnounced()
        {
            CollectionAssert.AreEqual(new[] { "Signal033()" }, Dispatch(Empty(11706)));
            Assert.Catch(() => dispatcher.Handle(Garbage(11705)), "a body that does not decode");
            var followUp = new SocketStruct234 { Field1 = 3 };
            CollectionAssert.IsEmpty(Dispatch(Frame(11705, followUp)));
            CollectionAssert.AreEqual(new[] { 11701 }, Requests(), "the undecodable body asked nothing");
            Assert.AreEqual(3, Hub.currentCopy.copyId, "the follow-up's copy is the current one");
            Assert.AreEqual(3, ((SocketStruct234)Hub.modelA.lastReceived).Field1);
        }

        [Test]
        public void TheLandEntersTheWarFieldAndTheFieldAnswerLeavesOnlyARunningBattle()
        {
            Assert.IsTrue(MsgSender.Send20100(3));
            Dispatch(Frame(20100, new StructNewLand { Field1 = 3 }));
            Assert.AreEqual(MsgDispatcher.UnionWarScene, Hub.currentScene);
            Assert.AreEqual(MsgDispatcher.UnionWarSceneName, GameEventHub.GetTargetSceneName());

            Hub.currentScene = 5;
            Dispatch(IntFrame(20108, 1));
            Assert.AreEqual(5, Hub.currentScene, "no battle scene: the scene stays");

            var battle = new GameObject("battle registry");
            ActorRegistry registry = battle.AddComponentOfType<ActorRegistry>();
            Assert.AreSame(registry, ActorRegistry.current);
            Dispatch(IntFrame(20108, 1));
            Assert.IsNull(ActorRegistry.current, "the battle scene ended");
            Assert.AreEqual(MsgDispatcher.UnionScene, Hub.currentScene);
            Assert.AreEqual(MsgDispatcher.UnionSceneName, GameEventHub.GetTargetSceneName());
        }
    }
}
