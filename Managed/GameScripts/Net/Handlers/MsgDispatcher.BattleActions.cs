// The battle events another client reports about the actors of the battle (1000 to 1016, and the
// status effects of 1028) and the scene load (1017): each is decoded from its fixed layout (a body
// shorter than its structure is dropped), its actor looked up in the battle's registry, and one
// operation of the actor's combat components called with the event's fields. Without a battle registry nothing is decoded; an actor
// id of 0 or less, an unknown actor or a missing component drops the event.
using GameScripts.Battle;
using TarnuEngine;

namespace GameScripts.Net
{
    public partial class MsgDispatcher
    {
        public const string UnknownSceneDataText = "Battle events: a scene load names no scene data of the stage table: ";

        static ActorRegistry BattleRegistry() { return ActorRegistry.current != null ? ActorRegistry.current : null; }

        static Vector3 V(UnSafeVector_kx v) { return new Vector3(v.x, v.y, v.z); }

        // The structure of a body, or null without a registry or with a body shorter than it.
        static T? Decode<T>(Message_kx message, out ActorRegistry registry) where T : struct, IRawStruct
        {
            registry = BattleRegistry();
            return registry != null ? RawStructCodec.BytesToStruct<T>(message.body) : null;
        }

        static ActorObjectPojo_kx FindActor(ActorRegistry registry, long id) { return id > 0 ? registry.GetActor(id) : null; }

        [MsgIds(1000)]
        void On1000(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeMove_kx? e = Decode<UnSafeMove_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor == null || actor.movement == null)
                return;
            if (ScaledAmountComponent.IsFinite(e.Value.speed))
                actor.movement.speed = System.Math.Max(0f, e.Value.speed);
            actor.movement.ReplayMove(V(e.Value.point), V(e.Value.position), V(e.Value.target));
        }

        [MsgIds(1001)]
        void On1001(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeMoveStop_kx? e = Decode<UnSafeMoveStop_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.movement != null)
                actor.movement.ReplayStop(V(e.Value.position), V(e.Value.point));
        }

        [MsgIds(1002)]
        void On1002(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeStartAttack_kx? e = Decode<UnSafeStartAttack_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.attack != null)
                actor.attack.ReplayStep(e.Value.attackIndex, V(e.Value.position), e.Value.attackParam, e.Value.attackSpeed);
        }

        [MsgIds(1003)]
        void On1003(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeBeAttacked_kx? e = Decode<UnSafeBeAttacked_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.gauge != null)
                actor.gauge.OnBeAttacked(e.Value.attackerId, e.Value.amount, e.Value.hitParam1, e.Value.hitParam2, e.Value.hitFactor,
                                         V(e.Value.hitPosition), e.Value.hitFlag);
        }

        [MsgIds(1004)]
        void On1004(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeBeAttackedColorChage_kx? e = Decode<UnSafeBeAttackedColorChage_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.gauge != null && !actor.gauge.reportsEvents)
                actor.gauge.FlashRed();
        }

        [MsgIds(1005)]
        void On1005(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeBeAttackedMove_kx? e = Decode<UnSafeBeAttackedMove_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.gauge != null)
                actor.gauge.OnBeAttackedMove(e.Value.moveParam, e.Value.direction >= 0, e.Value.distance, e.Value.duration,
                                             V(e.Value.position));
        }

        [MsgIds(1006)]
        void On1006(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeBeAttackedFly_kx? e = Decode<UnSafeBeAttackedFly_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.gauge != null)
                actor.gauge.OnBeAttackedFly(e.Value.flyParam1, e.Value.flyParam2, e.Value.flyParam3, e.Value.flyParam4,
                                            e.Value.flyFlag == 1, V(e.Value.position));
        }

        [MsgIds(1007)]
        void On1007(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeStartSkill_kx? e = Decode<UnSafeStartSkill_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.skill != null && !actor.skill.reportsEvents)
                registry.StartSkillFromServer(actor, e.Value.skillId, V(e.Value.position), e.Value.skillParam, e.Value.skillFlag);
        }

        [MsgIds(1008)]
        void On1008(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeStopAttack_kx? e = Decode<UnSafeStopAttack_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.attack != null)
                actor.attack.SyncHitPoint(e.Value.attackName, V(e.Value.position), V(e.Value.target));
        }

        [MsgIds(1009)]
        void On1009(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeDead_kx? e = Decode<UnSafeDead_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.gauge != null)
                actor.gauge.OnDead(e.Value.deathParam2, e.Value.deathParam1, V(e.Value.position), e.Value.killerId);
        }

        [MsgIds(1010)]
        void On1010(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeClearBullet_kx? e = Decode<UnSafeClearBullet_kx>(message, out registry);
            if (!e.HasValue || e.Value.bulletId <= 0)
                return;
            BulletMgr_kx bullet = registry.GetBulletManager(e.Value.bulletId);
            if (bullet != null)
                bullet.Finish();
        }

        [MsgIds(1011)]
        void On1011(Message_kx message)
        {
            ActorRegistry registry;
            UnSageSkillMove_kx? e = Decode<UnSageSkillMove_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.movement != null)
                actor.movement.ReplaySkillMove(e.Value.speed, V(e.Value.target), V(e.Value.position));
        }

        [MsgIds(1012)]
        void On1012(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeSkillStopMove_kx? e = Decode<UnSafeSkillStopMove_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.movement != null)
                actor.movement.ReplaySkillStop(V(e.Value.position), V(e.Value.point));
        }

        [MsgIds(1013)]
        void On1013(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeChangeWait_kx? e = Decode<UnSafeChangeWait_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor == null || actor.firstComponent == null || actor.movement == null)
                return;
            actor.movement.ReplayCast(e.Value.waitParam, e.Value.waitTime, new Vector3(e.Value.point.x, e.Value.point.y, 0f));
        }

        [MsgIds(1014)]
        void On1014(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeRelive_kx? e = Decode<UnSafeRelive_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.gauge != null && !actor.gauge.reportsEvents)
                actor.gauge.Revive(registry.combatState.reliveSetting, new Vector3(e.Value.reliveParam, 1f, 0f), V(e.Value.position));
        }

        [MsgIds(1015)]
        void On1015(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeEffect_kx? e = Decode<UnSafeEffect_kx>(message, out registry);
            if (e.HasValue && ScaledAmountComponent.IsFinite(V(e.Value.point)))
                registry.ShowHitLabel(e.Value.effectKind, e.Value.point.x, e.Value.point.y);
        }

        [MsgIds(1016)]
        void On1016(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeBeAttackedFlyMove_kx? e = Decode<UnSafeBeAttackedFlyMove_kx>(message, out registry);
            ActorObjectPojo_kx actor = e.HasValue ? FindActor(registry, e.Value.actorId) : null;
            if (actor != null && actor.gauge != null)
                actor.gauge.OnBeAttackedFlyMove(e.Value.flyParam, e.Value.flySpeed, V(e.Value.position), e.Value.flyFlag);
        }

        // Only scene data that the stage table lists is loaded.
        [MsgIds(1017)]
        void On1017(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeLoadScene_kx? e = Decode<UnSafeLoadScene_kx>(message, out registry);
            if (!e.HasValue || string.IsNullOrEmpty(e.Value.sceneName))
                return;
            if (!BattleTableSet.Instance.ListsSceneData(e.Value.sceneName))
            {
                PeerLog.Warning(UnknownSceneDataText, UnknownSceneDataText + LogText.Clip(e.Value.sceneName));
                return;
            }
            registry.LoadStageData(e.Value.sceneName);
        }

        // An actor's three status-effect slots, each shown by its list component (an empty slot, kind
        // 0, shows nothing). Reports about this client's own actor are its own echo and are dropped.
        [MsgIds(1028)]
        void On1028(Message_kx message)
        {
            ActorRegistry registry;
            UnSafeBuffers_kx? e = Decode<UnSafeBuffers_kx>(message, out registry);
            if (!e.HasValue || IsOwnActor(registry, e.Value.actorId))
                return;
            ActorObjectPojo_kx actor = FindActor(registry, e.Value.actorId);
            if (actor == null || actor.list == null)
                return;
            foreach (UnSafeBuffer_kx buffer in new[] { e.Value.buffer0, e.Value.buffer1, e.Value.buffer2 })
                actor.list.ShowList(HitEffectEntry.FromBuffer(buffer));
        }
    }
}
