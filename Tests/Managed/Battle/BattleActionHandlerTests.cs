using System.Collections.Generic;
using System.IO;
using System.Linq;
using GameScripts.Battle;
using GameScripts.Net;
using NUnit.Framework;
using TarnuEngine;

namespace BattleTests
{
    // The battle-event handlers 1000 to 1017 on the fixture battle scene: each event reaches one
    // operation of the actor's components (recorded) with its fields in the operation's order.
    [TestFixture]
    public class BattleActionHandlerTests
    {
        const long Actor = 9001;
        static readonly UnSafeVector_kx A = new UnSafeVector_kx(1f, 2f, 3f), B = new UnSafeVector_kx(4f, 5f, 6f), C = new UnSafeVector_kx(7f, 8f, 9f);

        static Message_kx Message(int id, byte[] body)
        {
            var stream = new MemoryStream();
            stream.Write(body, 0, body.Length);
            return new Message_kx(id, 0, stream);
        }

        public static Message_kx Event<T>(int id, T value) where T : struct, IRawStruct { return Message(id, RawStructCodec.StructToBytes(value)); }

        // (event id, body, the call it makes)
        static readonly object[][] Rows = MakeRows().ToArray();

        static IEnumerable<object[]> MakeRows()
        {
            yield return Row(Event(1000, new UnSafeMove_kx { actorId = Actor, speed = 150f, point = A, position = B, target = C }),
                             "ReplayMove 150 (1,2,3) (4,5,6) (7,8,9)");
            yield return Row(Event(1001, new UnSafeMoveStop_kx { actorId = Actor, point = A, position = B }), "ReplayStop (4,5,6) (1,2,3)");
            yield return Row(Event(1002, new UnSafeStartAttack_kx { actorId = Actor, attackIndex = 2, attackSpeed = 30f, attackParam = -1, position = A }),
                             "ReplayStep 2 (1,2,3) -1 30");
            yield return Row(Event(1003, new UnSafeBeAttacked_kx { actorId = Actor, attackerId = 0x100000005L, hitParam1 = 3, hitParam2 = 4, amount = 12,
                                                                   hitFactor = 2.5f, hitPosition = A, hitFlag = true }),
                             "OnBeAttacked 4294967301 12 3 4 2.5 (1,2,3) True");
            yield return Row(Event(1004, new UnSafeBeAttackedColorChage_kx { actorId = Actor }), "FlashRed");
            yield return Row(Event(1005, new UnSafeBeAttackedMove_kx { actorId = Actor, moveParam = 7, direction = -1, distance = 0.5f, duration = 60f, position = A }),
                             "OnBeAttackedMove 7 False 0.5 60 (1,2,3)");
            yield return Row(Event(1005, new UnSafeBeAttackedMove_kx { actorId = Actor, moveParam = 7, direction = 0, position = A }),
                             "OnBeAttackedMove 7 True 0 0 (1,2,3)");
            yield return Row(Event(1006, new UnSafeBeAttackedFly_kx { actorId = Actor, flyParam1 = 1, flyParam2 = 2, flyParam3 = 3, flyParam4 = -1, flyFlag = 1, position = A }),
                             "OnBeAttackedFly 1 2 3 -1 True (1,2,3)");
            yield return Row(Event(1006, new UnSafeBeAttackedFly_kx { actorId = Actor, flyFlag = 2, position = A }),
                             "OnBeAttackedFly 0 0 0 0 False (1,2,3)");
            yield return Row(Event(1007, new UnSafeStartSkill_kx { actorId = Actor, skillId = 44, skillParam = 5, position = A, skillFlag = true }),
                             "StartSkill 9001 44 (1,2,3) 5 True");
            yield return Row(Event(1008, new UnSafeStopAttack_kx { actorId = Actor, attackName = "123", position = A, target = B }),
                             "SyncHitPoint 123 (1,2,3) (4,5,6)");
            yield return Row(Event(1009, new UnSafeDead_kx { actorId = Actor, killerId = 5000, deathParam1 = -1, deathParam2 = 3, position = A }),
                             "OnDead 3 -1 (1,2,3) 5000");
            yield return Row(Event(1011, new UnSageSkillMove_kx { actorId = Actor, speed = 90f, target = A, position = B }),
                             "ReplaySkillMove 90 (1,2,3) (4,5,6)");
            yield return Row(Event(1012, new UnSafeSkillStopMove_kx { actorId = Actor, point = A, position = B }), "ReplaySkillStop (4,5,6) (1,2,3)");
            yield return Row(Event(1013, new UnSafeChangeWait_kx { actorId = Actor, waitParam = -1, waitTime = 0.5f, point = new UnSafeVector_kx(7f, 8f, 5f) }),
                             "ReplayCast -1 0.5 (7,8,0)");
            yield return Row(Event(1014, new UnSafeRelive_kx { actorId = Actor, reliveParam = 3, position = A }), "Revive 250 (3,1,0) (1,2,3)");
            yield return Row(Event(1015, new UnSafeEffect_kx { effectKind = 2, point = new UnSafeVector_kx(10f, 20f, 0f) }), "ShowHitLabel 2 10 20");
            yield return Row(Event(1016, new UnSafeBeAttackedFlyMove_kx { actorId = Actor, flySpeed = 0.25f, flyParam = -1, flyFlag = true, position = A }),
                             "OnBeAttackedFlyMove -1 0.25 (1,2,3) True");
            yield return Row(Event(1017, new UnSafeLoadScene_kx { sceneName = "fixture_scene" }), "LoadStageData fixture_scene");
        }

        static object[] Row(Message_kx message, string call) { return new object[] { message.messageId, message.body.ToArray(), call }; }

        static ActorObjectPojo_kx Recording(CombatField field)
        {
            ActorObjectPojo_kx actor = field.registry.AddActor(field.stage, 1, Actor, 300f, 300f);
            GameObject root = actor.rootObject;
            actor.movement = root.AddComponentOfType<RecordingMovement>();
            actor.attack = root.AddComponentOfType<RecordingCombo>();
            actor.gauge = root.AddComponentOfType<RecordingGauge>();
            actor.skill = root.AddComponentOfType<ActorSkillComponent>();
            field.registry.combatState.reliveSetting = 250;
            CallLog.calls.Clear();
            return actor;
        }

        [TestCaseSource("Rows")]
        public void EachEventReachesItsOperationWithItsFieldsInOrder(int id, byte[] body, string call)
        {
            using (var field = new CombatField(recordHandlers: true))
            {
                Recording(field);
                new MsgDispatcher().Handle(Message(id, body));
                CollectionAssert.AreEqual(new[] { call }, CallLog.calls);
            }
        }

        [Test]
        public void NoRegistryNoActorAnUnknownMapOrAShortBodyAndNothingIsCalled()
        {
            var dispatcher = new MsgDispatcher();
            using (var field = new CombatField(recordHandlers: true))
            {
                Recording(field);
                dispatcher.Handle(Event(1000, new UnSafeMove_kx { actorId = 0, speed = 1f }));
                dispatcher.Handle(Event(1000, new UnSafeMove_kx { actorId = 777 }));
                dispatcher.Handle(Message(1000, new byte[8]));
                dispatcher.Handle(Message(1000, new byte[0]));
                dispatcher.Handle(Event(1017, new UnSafeLoadScene_kx { sceneName = "elsewhere" }));
                dispatcher.Handle(Event(1010, new UnSafeClearBullet_kx { bulletId = 4242 }));
                CollectionAssert.IsEmpty(CallLog.calls);
                Assert.AreEqual(1, field.stage.Logged(MsgDispatcher.UnknownSceneDataText));

                BulletMgr_kx bullet = new BulletShot().Launch(field.registry);
                dispatcher.Handle(Event(1010, new UnSafeClearBullet_kx { bulletId = bullet.actorId }));
                Assert.IsTrue(bullet.finishedThisStep, "a known bullet is cleared");
            }
            using (var field = new CombatField(recordHandlers: true))
            {
                Recording(field);
                field.scene.Close();
                dispatcher.Handle(Event(1015, new UnSafeEffect_kx { effectKind = 1 }));
                dispatcher.Handle(Event(1017, new UnSafeLoadScene_kx { sceneName = "fixture_scene" }));
                CollectionAssert.IsEmpty(CallLog.calls, "no battle scene: nothing is decoded");
            }
        }

        [Test]
        public void TheStatusEffectSlotsAreShownOnTheReportedActorButNotOnOurOwn()
        {
            var dispatcher = new MsgDispatcher();
            using (var field = new CombatField())
            {
                ActorObjectPojo_kx remote = field.Fighter(1, Actor, 300f, 300f);
                ActorObjectPojo_kx own = field.Fighter(1, Actor + 1, 320f, 300f);
                field.registry.scene.localActor = own;
                var slots = new[] { new HitEffectEntry(16000, -1, -1, -1, -1, 0).ToBuffer(), new UnSafeBuffer_kx(), new HitEffectEntry(50, -1, -1, -1, -1, 0).ToBuffer() };
                dispatcher.Handle(Event(1028, UnSafeBuffers_kx.Build(Actor, slots.Select(b => (UnSafeBuffer_kx?)b))));
                dispatcher.Handle(Event(1028, UnSafeBuffers_kx.Build(Actor + 1, slots.Select(b => (UnSafeBuffer_kx?)b))));
                dispatcher.Handle(Event(1028, UnSafeBuffers_kx.Build(777, slots.Select(b => (UnSafeBuffer_kx?)b))));
                dispatcher.Handle(Message(1028, new byte[40]));
                CollectionAssert.AreEqual(new[] { 16000, 50 }, remote.list.effects.Select(e => e.EffectId).ToArray());
                Assert.AreEqual(20, remote.gauge.record.GetSlot(14), "type 50 applied once");
                Assert.IsTrue(own.list.effects == null || own.list.effects.Count == 0, "our own actor's echo is dropped");
            }
        }
    }
}
