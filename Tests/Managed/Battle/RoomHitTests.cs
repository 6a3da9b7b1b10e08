using System.Collections.Generic;
using System.Linq;
using GameNetTests;
using GameScripts.Battle;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The blows on a room battle's monsters: the client whose own actor strikes one reports the hit
    // though the monster is the host's, and the host applies a member's reported hit to the monster
    // it hosts, deciding its death; no other remote hit passes.
    [TestFixture]
    public class RoomHitTests
    {
        const int RoomBattle = 1;
        const long OwnId = 5000, MemberId = 900002, MonsterId = 9001;

        static void Strike(ActorObjectPojo_kx monster, long attackerId, float attack)
        {
            monster.gauge.ApplyLocalHit(attackerId, 0, attack, 1f, 0f, 1, 0, 10f, 0, false, null, false);
        }

        [Test]
        public void AMemberReportsItsOwnBlowsOnTheHostsMonsterOnly()
        {
            using (var room = new RelayRoom(OwnId, MemberId))
            using (var field = new CombatField(RoomBattle))
            {
                ActorObjectPojo_kx monster = field.Fighter(1, MonsterId, 600f, 300f, CombatTables.Record(1000));
                field.Fighter(2, MemberId, 300f, 300f);
                Strike(monster, MemberId, 120f);
                Strike(monster, OwnId, 150f);
                List<RecordingHandler.Received> relayed = room.Relayed(1);
                Assert.AreEqual(1, relayed.Count, "only this client's own blow");
                byte[] body = relayed[0].body;
                Assert.AreEqual(1003, System.BitConverter.ToInt32(body, 0));
                Assert.AreEqual(MonsterId, System.BitConverter.ToInt64(body, 4));
                Assert.AreEqual(OwnId, System.BitConverter.ToInt64(body, 12));
            }
        }

        [Test]
        public void TheHostTakesAMembersBlowOnItsMonsterAndDecidesItsDeath()
        {
            using (var field = new CombatField(RoomBattle, roomHost: true))
            {
                var record = CombatTables.Record(500);
                record.tableValue76 = 1;
                ActorObjectPojo_kx monster = field.Fighter(1, MonsterId, 600f, 300f, record, true);
                field.Fighter(2, MemberId, 300f, 300f);
                // A blow claimed for this client's own actor, or by no player, is refused.
                monster.gauge.OnBeAttacked(OwnId, 100f, 1, 0, 10f, Vector3.Zero, false);
                monster.gauge.OnBeAttacked(4242, 100f, 1, 0, 10f, Vector3.Zero, false);
                Assert.AreEqual(500, monster.gauge.GetCurrent());
                monster.gauge.OnBeAttacked(MemberId, 200f, 1, 0, 10f, Vector3.Zero, false);
                Assert.AreEqual(300, monster.gauge.GetCurrent());
                CollectionAssert.DoesNotContain(field.registry.combat, "Died 9001");
                monster.gauge.OnBeAttacked(MemberId, 400f, 1, 0, 10f, Vector3.Zero, false);
                Assert.AreEqual(new object[] { 0, 8 }, new object[] { monster.gauge.GetCurrent(), monster.behaviour.actionState });
                CollectionAssert.Contains(field.registry.combat, "Died 9001");
            }
        }

        // The death is told as the monster falls; the end of its dying animation tells it no more.
        [Test]
        public void AReportedDeathIsSentOnce()
        {
            using (var room = new RelayRoom(OwnId, MemberId))
            using (var field = new CombatField(RoomBattle, roomHost: true))
            {
                var record = CombatTables.Record(100);
                record.tableValue76 = 1;
                ActorObjectPojo_kx monster = field.Fighter(1, MonsterId, 600f, 300f, record, true);
                ActorObjectPojo_kx other = field.Fighter(1, MonsterId + 1, 700f, 300f, CombatTables.Record(1000), true);
                field.Fighter(2, OwnId, 300f, 300f);
                Strike(monster, OwnId, 500f);
                monster.gauge.OnDeathAnimationDone();
                // A later event of another monster: everything sent before it has been relayed.
                Strike(other, OwnId, 10f);
                Assert.IsTrue(TestServerProcess.Pump(room.guest, () => room.received.received.Exists(
                    r => r.id == RelayRoom.BattleRelay && System.BitConverter.ToInt64(r.body, 4) == MonsterId + 1)), "the later event");
                int deaths = room.Relayed(1).Count(r => System.BitConverter.ToInt32(r.body, 0) == 1009);
                Assert.AreEqual(1, deaths);
            }
        }

        [Test]
        public void OutsideARoomBattleAReportedActorTakesNoRemoteHit()
        {
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx monster = field.Fighter(1, MonsterId, 600f, 300f, CombatTables.Record(500), true);
                field.Fighter(2, MemberId, 300f, 300f);
                monster.gauge.OnBeAttacked(MemberId, 200f, 1, 0, 10f, Vector3.Zero, false);
                Assert.AreEqual(500, monster.gauge.GetCurrent());
            }
        }
    }
}
