// The actor's skill component: it queues attack and skill requests, starts the actor's attack
// animation and answers its three callbacks: at the start it takes the next request, applies its
// effect entries and may dash; at the hit frame it hands the attack to the skill launcher with the
// actor's attack value; at the end it plays the end effect, which follows the actor for its time.
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorSkillComponent : ActorComponent
    {
        public const float LaunchFixedValue = -500f;
        public const int TimedEffectSlots = 3;

        public ActorListComponent listComponent;
        public EffectPojo_kx endEffectConfig;
        public List<SkillRequest> requests = new List<SkillRequest>();
        public TimedSkillEffect[] timedEffects;
        public Action completionCallback;
        public int requestTag;
        public bool requestOpen = true;
        public float bonusKind3, bonusKind2, bonusKind1;
        public float attackValue;
        public float secondaryValue;
        public int skillId;
        public int endEffectSkillId;
        public int attackType;
        public bool requestFlag;
        public int depthOffset = 30;
        public bool animating;
        public bool holding;
        public float chargeLeft;
        public float chargeTime = 200f;
        public int requestCount;

        public void Awake() { Init(); }

        public void Start()
        {
            listComponent = GetComponent<ActorListComponent>();
            requestOpen = true;
        }

        public static SkillRequest Build(int attackType, bool flag, int kind, string clip, Vector3 facing, float dashValue,
            int endEffectSkillId, int skillId, int tag, bool animationFlag, HitEffectEntry effect1, HitEffectEntry effect2,
            HitEffectEntry effect3, bool hold, float chargeTime, Action<float, string, Vector3> startCallback, Action completionCallback)
        {
            return new SkillRequest
            {
                attackType = attackType, flag = flag, kind = kind, clip = clip, facing = facing, dashValue = dashValue,
                endEffectSkillId = endEffectSkillId, skillId = skillId, tag = tag, animationFlag = animationFlag,
                effect1 = effect1, effect2 = effect2, effect3 = effect3, hold = hold, chargeTime = chargeTime,
                startCallback = startCallback, completionCallback = completionCallback
            };
        }

        public void EnqueueRequest(SkillRequest request) { requests.Add(request); }

        public void RequestSkill(SkillRequest request)
        {
            requestCount++;
            if (!requestOpen && request.kind == 4 && GetActorBehaviour() != null && actorBehaviour.actionState == 4)
                return;
            requestOpen = true;
            EnqueueRequest(request);
            if (animating || GetActorBehaviour() == null)
                return;
            animating = true;
            StartAnimation(request);
        }

        public void QueueSkill(SkillRequest request)
        {
            EnqueueRequest(request);
            if (GetActorBehaviour() == null)
                return;
            actorBehaviour.QueueAction(request.clip, request.kind, request.facing, request.animationFlag, OnAttackStart, OnAttackHit,
                                       OnAttackEnd);
        }

        void StartAnimation(SkillRequest request)
        {
            actorBehaviour.PlayAction(request.clip, request.kind, request.facing, request.animationFlag, OnAttackStart, OnAttackHit,
                                      OnAttackEnd);
        }

        public void ResetAttack()
        {
            animating = false;
            requests.Clear();
            chargeLeft = 0f;
            holding = false;
        }

        public void CancelQueued()
        {
            requests.Clear();
            animating = false;
        }

        int Facing() { return actorBehaviour.GetFacing().x >= 0f ? 1 : -1; }

        Vector3 Position() { return TransformGetter().PositionGetter(); }

        float RemainingClipTime() { return actorBehaviour.GetRootMotionRemaining(); }

        public void OnAttackStart()
        {
            if (requests.Count == 0 || GetActorBehaviour() == null)
                return;
            int state = actorBehaviour.actionState;
            if (state != 4 && state != 5 && state != 13)
                return;
            if (listComponent == null)
                listComponent = GetComponent<ActorListComponent>();
            SkillRequest request = requests[0];
            requests.RemoveAt(0);
            skillId = request.skillId;
            endEffectSkillId = request.endEffectSkillId;
            attackType = request.attackType;
            requestFlag = request.flag;
            requestTag = request.tag;
            float speed = actorBehaviour.GetMoveSpeed();
            if (request.dashValue > 0f && speed > 0f)
            {
                float v = request.dashValue + RemainingClipTime();
                Vector3 end = Position();
                end.x += Facing() * v;
                actorBehaviour.StartSlide(speed, new Vector3(Facing(), 0f, 0f), end);
            }
            holding = request.hold;
            chargeTime = request.chargeTime;
            if (listComponent != null)
            {
                listComponent.ShowList(request.effect1);
                listComponent.ShowList(request.effect2);
                listComponent.ShowList(request.effect3);
            }
            completionCallback = request.completionCallback;
            chargeLeft = 0f;
            attackValue = GetAttackValue(attackType);
            secondaryValue = record != null ? record.GetSlot(2) + record.GetSlot(35) : 0f;
            if (request.startCallback != null)
                request.startCallback(RemainingClipTime() + request.dashValue, actorBehaviour.GetCurrentClipName(), request.facing);
            if (requests.Count > 0)
                StartAnimation(requests[0]);
            else
                animating = false;
        }

        public void OnAttackHit(int index)
        {
            int launched = index >= 1 ? index : skillId;
            if (skillId < 1 || GetActorBehaviour() == null)
                return;
            if (requestCount <= 1)
                holding = false;
            if (EnsureRegistry() == null)
                return;
            actorRegistry.LaunchSkill(new SkillLaunch
            {
                actorId = actorId, side = side, attackType = attackType, record = record, facing = Facing(), skillId = launched,
                fixedValue = LaunchFixedValue, position = Position(), tag = requestTag, attackValue = attackValue,
                secondaryValue = secondaryValue, remainingClipTime = RemainingClipTime(), flag = requestFlag,
                charging = holding ? this : null
            });
        }

        public void OnAttackEnd()
        {
            requestOpen = true;
            animating = false;
            requests.Clear();
            if (endEffectSkillId > 0)
                PlayEndEffect();
            if (completionCallback == null)
                return;
            Action done = completionCallback;
            completionCallback = null;
            done();
        }

        void PlayEndEffect()
        {
            if (endEffectConfig == null || endEffectConfig.id != endEffectSkillId)
                endEffectConfig = EnsureRegistry() != null ? actorRegistry.GetSkillEffectConfig(endEffectSkillId) : null;
            if (endEffectConfig == null || actorRegistry == null)
                return;
            ActorEffect effect = actorRegistry.AcquireActorEffect();
            if (effect == null)
                return;
            Vector3 at = Position();
            int facing = GetActorBehaviour() != null ? Facing() : 1;
            effect.SetSortDepth(EndEffectDepth(at.y));
            effect.Play(endEffectConfig.name, endEffectConfig.duration + 1f, endEffectConfig.blendChoice, facing, at.x, at.y);
            PlaceEffect(effect, endEffectConfig, facing);
            AddTimedEffect(effect, endEffectConfig, facing);
        }

        public int EndEffectDepth(float y) { return (int)y + depthOffset; }

        // The configuration's offsets, mirrored with the facing, from the actor's position.
        public void PlaceEffect(ActorEffect effect, EffectPojo_kx config, int facing)
        {
            Vector3 at = Position();
            at.x += facing * config.spareFloat1;
            at.y += config.spareFloat2;
            effect.TransformGetter().PositionSetter(at);
        }

        public void AddTimedEffect(ActorEffect effect, EffectPojo_kx config, int facing)
        {
            if (effect == null || config == null)
                return;
            if (timedEffects == null)
                timedEffects = new TimedSkillEffect[TimedEffectSlots];
            for (int i = 0; i < timedEffects.Length; i++)
            {
                if (timedEffects[i] != null && timedEffects[i].effect != null)
                    continue;
                if (timedEffects[i] == null)
                    timedEffects[i] = new TimedSkillEffect();
                TimedSkillEffect slot = timedEffects[i];
                slot.effect = effect;
                slot.config = config;
                slot.startMs = GameEventHub.GetServerTimeMs();
                slot.durationMs = config.duration * 1000f;
                slot.direction = facing;
                return;
            }
        }

        public void Update()
        {
            if (timedEffects == null)
                return;
            long now = GameEventHub.GetServerTimeMs();
            foreach (TimedSkillEffect slot in timedEffects)
            {
                if (slot == null || slot.effect == null)
                    continue;
                if ((float)(now - slot.startMs) < slot.durationMs)
                {
                    PlaceEffect(slot.effect, slot.config, slot.direction);
                    continue;
                }
                slot.effect.StopActorEffect();
                slot.effect = null;
                slot.config = null;
            }
        }

        public float GetAttackValue(int type)
        {
            if (record == null)
                return 0f;
            switch (type)
            {
                case 1: return (record.GetSlot(29) + record.GetSlot(14)) * (1f + bonusKind1);
                case 2: return (record.GetSlot(26) + record.GetSlot(11)) * (1f + bonusKind2);
                case 3:
                    return (record.GetSlot(27) + record.GetSlot(12)) * (1f + bonusKind3) * 0.8f
                           + (record.GetSlot(29) + record.GetSlot(14)) * (1f + bonusKind1) * 0.2f;
                default: return 0f;
            }
        }

        public void StartCharge()
        {
            if (!holding || chargeLeft != 0f || GetActorBehaviour() == null)
                return;
            chargeLeft = chargeTime;
            actorBehaviour.PauseAnimation(chargeLeft / 1000f);
        }

        public void PreloadSkill(int id)
        {
            if (id > 0 && EnsureRegistry() != null)
                actorRegistry.PreloadSkill(id);
        }

        public bool IsNear(Vector3 point) { return ScaledAmountComponent.Distance2D(point, Position()) < ActorGaugeComponent.NearDistance; }

        public void Release()
        {
            if (timedEffects != null)
                for (int i = 0; i < timedEffects.Length; i++)
                    timedEffects[i] = null;
            timedEffects = null;
            endEffectConfig = null;
            requests.Clear();
            completionCallback = null;
            listComponent = null;
        }
    }
}
