using System;
using System.Linq;
using GameNetTests;
using GameScripts;
using GameScripts.Battle;
using GameScripts.GameState;
using GameScripts.Net;
using NUnit.Framework;
using socket_struct;
using TarnuEngine;

namespace BattleTests
{
    // What a room battle's bullets and goods tell the other clients, as the loopback test server
    // relays it to a second client in the same battle.
    [TestFixture]
    public class BattleRelayTests
    {
        const int BattleRelay = 11101;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }

        static string Hex(byte[] bytes) { return BitConverter.ToString(bytes).Replace("-", "").ToLowerInvariant(); }

        [Test]
        public void AMissAndAChestsDropReachTheOtherClientOfTheRoom()
        {
            var guest = new NetClient();
            var received = new RecordingHandler();
            guest.SetMessageHandler(received);
            using (var server = new TestServerProcess("senders"))
            using (var field = new BattleField(1))
            {
                try
                {
                    Assert.IsTrue(Hub.netClient.Connect("127.0.0.1", server.port, null));
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => Hub.netClient.GetState() == NetState.Connected));
                    MsgSender.Send10109(900001);
                    MsgSender.Send10601(1001);
                    Assert.IsTrue(TestServerProcess.Pump(Hub.netClient, () => server.Transcript().Any(l => l.Contains("id=10601"))));
                    Assert.IsTrue(guest.Connect("127.0.0.1", server.port, null));
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => guest.GetState() == NetState.Connected));
                    guest.Send(10109, new SocketStruct083 { Field1 = 900002 });
                    guest.Send(10601, new SocketStruct091 { Field1 = 1001 });
                    Assert.IsTrue(TestServerProcess.Pump(guest, () => server.Transcript().Count(l => l.Contains("id=10601")) == 2));

                    FieldRegistry registry = field.registry;
                    registry.UseLabelPrefab();
                    var evasive = new PlayerPojo_kx();
                    evasive.SetEvasion(1);
                    registry.AddActor(field.stage, 1, 7, 100f, 300f, evasive);
                    field.At(5000);
                    BulletMgr_kx bullet = new BulletShot { caster = new PlayerPojo_kx() }.Launch(registry);
                    BulletShot.Script(10000);
                    bullet.ScanHits();

                    GoodsMgr_kx chest = registry.SpawnGoods(10100);
                    chest.openKind = 1;
                    chest.areaId = 2;
                    BulletShot.Script(0);
                    chest.Open();

                    Assert.IsTrue(TestServerProcess.Pump(guest, () => received.received.Count(r => r.id == BattleRelay) >= 3));
                    byte[][] bodies = received.received.Where(r => r.id == BattleRelay).Select(r => r.body).ToArray();
                    Assert.AreEqual("f7030000" + "01000000" + "0000c842" + "00009643" + "00000000", Hex(bodies[0]), "the miss text at the target");
                    Assert.AreEqual(4 + UnSafeAddCross_kx.Size, bodies[1].Length);
                    Assert.AreEqual(44, UnSafeAddCross_kx.Size);
                    Assert.AreEqual("fd030000", Hex(bodies[1].Take(4).ToArray()), "the drop report");
                    Assert.AreEqual(registry.mapGoods.goodsList[1].uniqueId, BitConverter.ToInt64(bodies[1], 4));
                    Assert.AreEqual(10101, BitConverter.ToInt32(bodies[1], 12), "the dropped goods");
                    Assert.AreEqual(2, BitConverter.ToInt32(bodies[1], 16), "its area");
                    Assert.AreEqual(10100, BitConverter.ToInt32(bodies[2], 4 + 8), "the opening report: the chest");
                    Assert.AreEqual(1, BitConverter.ToInt32(bodies[2], 4 + 16));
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
