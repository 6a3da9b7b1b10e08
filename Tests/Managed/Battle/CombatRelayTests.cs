using System.IO;
using System.Linq;
using GameNetTests;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace BattleTests
{
    // A scripted fight on one client of a room battle, reported through the loopback test server,
    // and replayed from the relayed events on a second battle scene: its replicas end where the
    // fighters ended, with the same life.
    [TestFixture]
    public class CombatRelayTests
    {
        const int BattleRelay = 11101;
        const long PlayerId = 900001, MonsterId = 9001;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static Vector3 V(float x, float y) { return new Vector3(x, y, 0f); }

        [Test]
        public void TheReplicasEndAtTheFightersPositionsAndLife()
        {
            var guest = new NetClient();
            var received = new RecordingHandler();
            guest.SetMessageHandler(received);
            using (var server = new TestServerProcess("senders"))
            {
                try
                {
                    Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected));
                    MsgSender.Send10109(PlayerId);
                    MsgSender.Send10601(1001);
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => server.Transcript().Any(l => l.Contains("id=10601"))));
                    Assert.IsTrue(guest.Connect("127.0.0.1", server.port, null));
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => guest.GetState() == NetState.Connected));
                    guest.Send(10109, new SocketStruct083 { Field1 = 900002 });
                    guest.Send(10601, new SocketStruct091 { Field1 = 1001 });
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => server.Transcript().Count(l => l.Contains("id=10601")) == 2));

                    Vector3 playerEnd, monsterEnd;
                    int monsterLife;
                    using (var field = new CombatField())
                    {
                        ActorObjectPojo_kx player = field.Fighter(2, PlayerId, 300f, 300f, null, true);
                        ActorObjectPojo_kx monster = field.Fighter(1, MonsterId, 600f, 300f, null, true);
                        player.movement.StartMove(0, V(400f, 300f), V(1f, 0f), null);
                        field.Frames(8);
                        monster.gauge.ApplyLocalHit(PlayerId, 0, 150f, 1f, 0f, 1, 0, 10f, 0, false, null, false);
                        monster.movement.StartMove(0, V(200f, 300f), V(-1f, 0f), null);
                        field.Frames(3);
                        monster.movement.StopMove();
                        playerEnd = ActorStage.At(player.behaviour);
                        monsterEnd = ActorStage.At(monster.behaviour);
                        monsterLife = monster.gauge.GetCurrent();
                        Assert.AreEqual(V(400f, 300f), playerEnd);
                        Assert.Less(monsterLife, 1000);
                    }

                    Assert.IsTrue(TestServerProcess.Pump(guest, () => received.received.Count(r => r.id == BattleRelay) >= 5));
                    Assert.AreEqual(0, server.Transcript().Count(l => l.Contains("dropped")), "every event was the sender's to report");
                    using (var field = new CombatField())
                    {
                        ActorObjectPojo_kx player = field.Fighter(2, PlayerId, 300f, 300f);
                        ActorObjectPojo_kx monster = field.Fighter(1, MonsterId, 600f, 300f);
                        var dispatcher = new MsgDispatcher();
                        foreach (RecordingHandler.Received r in received.received.Where(r => r.id == BattleRelay))
                        {
                            var body = new MemoryStream();
                            body.Write(r.body, 0, r.body.Length);
                            dispatcher.Handle(new Message_kx(BattleRelay, 0, body));
                        }
                        Assert.AreEqual(monsterLife, monster.gauge.GetCurrent());
                        Assert.IsTrue(monster.gauge.flashing, "the hit's colour change arrived too");
                        field.Frames(12);
                        Assert.AreEqual(playerEnd, ActorStage.At(player.behaviour));
                        Assert.AreEqual(monsterEnd, ActorStage.At(monster.behaviour));
                    }
                }
                finally
                {
                    guest.Disconnect();
                    Hub.netClient.Disconnect();
                }
            }
        }
    }
}
