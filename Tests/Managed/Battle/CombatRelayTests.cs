using System.Collections.Generic;
using System.IO;
using GameNetTests;
using GameScripts.Battle;
using GameScripts.Net;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // A scripted fight on one client of a room battle, reported through the loopback test server,
    // and replayed from the relayed events on a second battle scene: its replicas end where the
    // fighters ended, with the same life.
    [TestFixture]
    public class CombatRelayTests
    {
        const long PlayerId = 900001, MonsterId = 9001;

        static Vector3 V(float x, float y) { return new Vector3(x, y, 0f); }

        [Test]
        public void TheReplicasEndAtTheFightersPositionsAndLife()
        {
            using (var room = new RelayRoom(PlayerId, 900002))
            {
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

                List<RecordingHandler.Received> relayed = room.Relayed(5);
                Assert.AreEqual(0, room.Dropped(), "every event was the sender's to report");
                using (var field = new CombatField())
                {
                    ActorObjectPojo_kx player = field.Fighter(2, PlayerId, 300f, 300f);
                    ActorObjectPojo_kx monster = field.Fighter(1, MonsterId, 600f, 300f);
                    var dispatcher = new MsgDispatcher();
                    foreach (RecordingHandler.Received r in relayed)
                    {
                        var body = new MemoryStream();
                        body.Write(r.body, 0, r.body.Length);
                        dispatcher.Handle(new Message_kx(RelayRoom.BattleRelay, 0, body));
                    }
                    Assert.AreEqual(monsterLife, monster.gauge.GetCurrent());
                    Assert.IsTrue(monster.gauge.flashing, "the hit's colour change arrived too");
                    field.Frames(12);
                    Assert.AreEqual(playerEnd, ActorStage.At(player.behaviour));
                    Assert.AreEqual(monsterEnd, ActorStage.At(monster.behaviour));
                }
            }
        }
    }
}
