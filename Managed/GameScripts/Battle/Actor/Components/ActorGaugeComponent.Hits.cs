// What happens to an actor when it is hit, pushed and flung: the server's hit events, applied after
// the checks of the states that refuse them, and the hits this client computes, which it reports
// when it reports the actor (in a room battle also a hit of its own actor on a monster). Remote
// events about an actor this client reports are ignored, but for a room member's hit on a monster
// this client hosts, and what they carry is clamped: amounts are finite and not negative, points inside the walk bounds.
using System;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorGaugeComponent
    {
        public const string HitPointSlotName = "hit";
        public const string FlingClip = "fly";
        public const string PushClip = "hurt";
        public const string FurtherPushClip = "hurt2";
        public const float NearDistance = 50f;
        // Effect entries of these ids are special: they pass only an actor that does not resist them.
        public const int SpecialEffectA = 12000, SpecialEffectB = 13000;
        public static readonly Color HitYellow = new Color(1f, 0.922f, 0.016f, 1f);
        public static readonly Color HitRed = new Color(1f, 0f, 0f, 1f);
        public static readonly Color HitWhite = new Color(1f, 1f, 1f, 1f);

        int State() { return GetActorBehaviour() != null ? actorBehaviour.actionState : 0; }
        Vector3 Position() { return TransformGetter().PositionGetter(); }
        bool HoldState4() { return EnsureRegistry() != null && actorRegistry.combatState.holdState == 4; }
        bool Immovable() { return record != null && record.ImmovableMode == 2; }
        bool FallFlag() { return record != null && record.FallFlag != 0; }

        // A remote event applies to an actor this client does not report, with finite values.
        bool AcceptsRemote(params float[] values) { return !reportsEvents && Applicable(values); }

        bool Applicable(float[] values)
        {
            if (GetActorBehaviour() == null)
                return false;
            foreach (float v in values)
                if (float.IsNaN(v) || float.IsInfinity(v))
                    return false;
            return true;
        }

        // In a room battle the client whose own actor strikes a monster reports the hit, so that the
        // monster's host, which alone reports it, takes the damage too.
        bool ReportsHitBy(long attackerId) { return reportsEvents || (Mode() == 1 && side == 1 && attackerId == Hub.OwnPlayerId()); }

        // Another member's blow on a monster this client hosts.
        bool IsMemberHitOnHostedMonster(long attackerId)
        {
            return reportsEvents && side == 1 && Mode() == 1 && attackerId != Hub.OwnPlayerId() &&
                   actorRegistry.GetPlayerActor(attackerId) != null;
        }

        Vector3 Bounded(Vector3 p) { return ActorBehaviour.IsNoTarget(p) ? p : actorBehaviour.ClampPoint(p); }

        public DeathPojo_kx GetDeathRecord(int id)
        {
            if (id <= 0)
                return null;
            if (deathRecord != null && deathRecord.id == id)
                return deathRecord;
            if (EnsureRegistry() == null)
                return null;
            deathRecord = actorRegistry.GetDeathConfig(id);
            return deathRecord;
        }

        public ActorObjectPojo_kx FindOpponent(long id)
        {
            if (EnsureRegistry() == null || id <= 0)
                return null;
            return side == 2 ? actorRegistry.GetMonsterActor(id) : actorRegistry.GetPlayerActor(id);
        }

        public void CreateHitEffect()
        {
            if (EnsureRegistry() == null)
                return;
            GameObject prefab = actorRegistry.GetPooledItemPrefab();
            if (prefab == null)
                return;
            GameObject made = ActorRegistry.InstancePrefab(prefab);
            hitEffect = made != null ? made.GetComponent<ActorEffect>() : null;
            if (hitEffect != null)
                hitEffect.StopActorEffect();
            else if (made != null)
                TarnuEngine.Object.DestroyNoDelay(made);
        }

        public bool IsImmuneToSpecial(int attackKind)
        {
            if (specialShield)
                return true;
            int mode = record != null ? record.SpecialResistMode : 0;
            switch (mode)
            {
                case 1: return attackKind != 3 && AiState() != 3;
                case 2: return AiState() == 1 && AiPhase() == 2;
                case 3: return true;
                default: return false;
            }
        }

        int AiState() { return EnsureRegistry() != null ? actorRegistry.GetAiState(GameObjectGetter()) : -1; }
        int AiPhase() { return EnsureRegistry() != null ? actorRegistry.GetAiPhase(GameObjectGetter()) : -1; }

        public float VaryDamage(float d)
        {
            PlayerPojo_kx attacker = lastAttacker != null ? lastAttacker.ownerRecord : null;
            if (attacker == null || attacker.DamageVarianceKind < 0 || attacker.DamageVarianceKind > 2)
                return d;
            return d * Draw(90, 101) / 100f;
        }

        public float GetDefence(int attackKind)
        {
            if (record == null)
                return 0f;
            switch (attackKind)
            {
                case 2: return (record.GetDefence2() + Slot(10)) * (1f + defenceBonusKind2);
                case 1: return (record.GetDefence1() + Slot(9)) * (1f + defenceBonusKind1);
                default: return (record.GetDefence3() + Slot(7)) * (1f + defenceBonusNormal);
            }
        }

        int Slot(int n) { return record.GetSlot(n); }

        public static bool ListHasId(HitEffectEntry[] entries, int id)
        {
            if (entries == null)
                return false;
            foreach (HitEffectEntry entry in entries)
                if (entry != null && entry.kind == id)
                    return true;
            return false;
        }

        public bool IsNear(Vector3 point) { return ScaledAmountComponent.Distance2D(point, Position()) < NearDistance; }

        public virtual void FlashRed()
        {
            if (GetActorBehaviour() == null || actorBehaviour.GetSpriteRenderer() == null)
                return;
            actorBehaviour.GetSpriteRenderer().color = HitRed;
            markTime = clock;
            flashing = true;
        }

        void PlayHitEffect(int effectId, int param)
        {
            if (hitEffect == null)
                CreateHitEffect();
            if (hitEffect == null || GetSpriteRenderer() == null)
                return;
            hitPointSlot = spriteRenderer.FindSlot(HitPointSlotName);
            if (hitPointSlot == null)
                return;
            Vector3 at = Position();
            hitEffect.PlayEffect(effectId, param, at.x + hitPointSlot.position.x, at.y + hitPointSlot.position.y);
        }

        // The life falls by the damage, truncated, and never below 0.
        void TakeDamage(float damage)
        {
            if (Shown() != GetCurrent())
                CopyCurrentToShown();
            SetCurrent(Math.Max(0, (int)((float)GetCurrent() - damage)));
        }

        void CountHit()
        {
            if (statsComponent == null)
                return;
            statsComponent.lifeRatio = GetRatio();
            statsComponent.hitCount++;
        }

        void ShowDamageNumber(bool flag)
        {
            bool local = IsLocalPlayer();
            actorRegistry.ShowDamageNumber(GameObjectGetter(), lastDamage, local ? HitRed : HitYellow, local ? HitWhite : HitRed, flag);
        }

        public virtual void OnBeAttacked(long attackerId, float damage, int param, int effectId, float distance, Vector3 position, bool flag)
        {
            bool memberHit = IsMemberHitOnHostedMonster(attackerId);
            if (!(memberHit ? Applicable(new[] { damage, distance }) : AcceptsRemote(damage, distance)))
                return;
            damage = Math.Max(0f, damage);
            if (effectId > 0)
                PlayHitEffect(effectId, param);
            hitDirection = param;
            knockDistance = distance;
            lastAttacker = FindOpponent(attackerId);
            lastDamage = damage;
            TakeDamage(damage);
            RefreshBar(true);
            CountHit();
            if (EnsureRegistry() == null)
                return;
            if (attackerId == Hub.OwnPlayerId())
                actorRegistry.AddComboHit();
            if (IsLocalPlayer())
                actorRegistry.AddHitTaken();
            ShowDamageNumber(flag);
            // The host decides a hosted monster's death, whoever struck the last blow.
            int state = State();
            if (memberHit && GetCurrent() < 1 && state != 7 && state != 12)
                DieLocally(attackerId);
        }

        public void ApplyLocalHit(long attackerId, int attackKind, float attack, float defenceFactor, float minimumDamage, int param,
                                  int effectId, float distance, int newDeathId, bool allowSpecial, HitEffectEntry[] effects, bool flag)
        {
            wasHit = true;
            int state = State();
            if (state == 7 && !ListHasId(effects, ActorListComponent.FollowUpEffectId))
                return;
            if (state == 8 || state == 13 || blinking)
                return;
            lastAttackerId = attackerId;
            hitEffectParam = param;
            hitEffectId = effectId;
            hitPending = false;
            lastDamage = (float)Math.Floor(attack - GetDefence(attackKind) * defenceFactor);
            if (lastDamage < minimumDamage)
                lastDamage = minimumDamage;
            lastAttacker = FindOpponent(attackerId);
            if (Shown() != GetCurrent())
                CopyCurrentToShown();
            // Whole units, so that the life taken here is the amount the event reports.
            lastDamage = (float)Math.Floor(VaryDamage(lastDamage));
            SetCurrent(Math.Max(0, (int)((float)GetCurrent() - lastDamage)));
            CountHit();
            hitDirection = param;
            knockDistance = distance;
            deathId = newDeathId;
            killedByLocalPlayer = false;
            if (EnsureRegistry() != null)
            {
                if (attackerId == Hub.OwnPlayerId())
                {
                    actorRegistry.AddComboHit();
                    killedByLocalPlayer = true;
                }
                if (IsLocalPlayer())
                    actorRegistry.AddHitTaken();
                ShowDamageNumber(flag);
            }
            RefreshBar(false);
            if (ReportsHitBy(attackerId))
                MsgSender.SendBeAttacked(actorId, attackerId, (int)lastDamage, param, effectId, distance, Position(), flag);
            if (movement == null)
                movement = GetComponent<ScaledAmountComponent>();
            if (movement != null)
                movement.Reveal();
            if (GetCurrent() < 1 && state != 7 && state != 12)
            {
                DieLocally(attackerId);
                return;
            }
            bool special = effects != null && ApplyHitEffects(attackKind, allowSpecial, effects);
            if (special)
                return;
            FlashRed();
            if (reportsEvents)
                MsgSender.SendBeAttackedColorChage(actorId);
        }

        // Hands the entries to the list component; true when a special one was applied. The applied
        // entries are reported as three, filled with entries of id -1.
        bool ApplyHitEffects(int attackKind, bool allowSpecial, HitEffectEntry[] effects)
        {
            if (listComponent == null)
                listComponent = GetComponent<ActorListComponent>();
            bool letSpecial = !IsImmuneToSpecial(attackKind) && allowSpecial && !HoldState4();
            bool special = false;
            var applied = new System.Collections.Generic.List<HitEffectEntry>();
            foreach (HitEffectEntry entry in effects)
            {
                if (entry == null || entry.kind == -1)
                    continue;
                bool isSpecial = entry.kind == SpecialEffectA || entry.kind == SpecialEffectB;
                if (isSpecial && !letSpecial)
                    continue;
                if (isSpecial)
                    special = true;
                if (listComponent != null)
                    listComponent.ShowList(entry);
                applied.Add(entry);
            }
            if (reportsEvents && applied.Count > 0)
            {
                var sent = new UnSafeBuffer_kx?[3];
                for (int i = 0; i < 3; i++)
                    sent[i] = i < applied.Count ? applied[i].ToBuffer() : new HitEffectEntry(-1, 0, 0, 0, 0, 0).ToBuffer();
                MsgSender.SendBuffers(actorId, sent);
            }
            return special;
        }

        void ClearComboHitPoints()
        {
            if (comboAttack == null)
                comboAttack = GetComponent<ComboAttackComponent>();
            if (comboAttack != null)
                comboAttack.ClearHitPoints();
        }

        public virtual void OnBeAttackedFly(int p1, int p2, int p3, int direction, bool flag, Vector3 flyTarget)
        {
            if (!AcceptsRemote(flyTarget.x, flyTarget.y, flyTarget.z))
                return;
            Fly(p1, p2, p3, direction, flag, Bounded(flyTarget));
        }

        void Fly(int p1, int p2, int p3, int direction, bool flag, Vector3 flyTarget)
        {
            int state = State();
            if (state == 5 || state == 7 || state == 8 || state == 12 || HoldState4())
                return;
            hitDirection = direction;
            ClearComboHitPoints();
            actorBehaviour.ClearCommands();
            actorBehaviour.LaunchHurt(FlingClip, p1, p2, p3, direction, flag, flyTarget, null);
            hitPending = true;
            if (statsComponent != null)
                statsComponent.flingCount++;
        }

        public void Fling(int p1, int p2, int p3)
        {
            if (GetActorBehaviour() == null)
                return;
            bool flag = fixedPose == 1 || FallFlag();
            Fly(p1, p2, p3, hitDirection, flag, Immovable() ? Position() : ActorBehaviour.NoTarget);
        }

        public virtual void OnBeAttackedMove(int direction, bool flag, float time, float distance, Vector3 pushTarget)
        {
            if (!AcceptsRemote(time, distance, pushTarget.x, pushTarget.y, pushTarget.z))
                return;
            int state = State();
            if (state == 5 || state == 7 || state == 8 || state == 12 || HoldState4())
                return;
            pushTarget = Bounded(pushTarget);
            if (IsNear(pushTarget))
                actorBehaviour.SetPosition(pushTarget);
            ClearComboHitPoints();
            Vector3 end = Position();
            if (!Immovable())
                end.x += direction * distance;
            actorBehaviour.ClearCommands();
            actorBehaviour.Hurt(PushClip, Math.Max(0f, time), direction, end, flag, () => {});
            hitPending = true;
        }

        public void Knockback(int direction, float time, float extra)
        {
            int state = State();
            if (GetActorBehaviour() == null || state == 5 || state == 7 || state == 8 || state == 12 || state == 13 || HoldState4())
                return;
            if (hitDirection < 0)
                direction = -direction;
            Vector3 end = Position();
            if (!Immovable())
                end.x += direction * (knockDistance + extra);
            bool flag = fixedPose != 1 && FallFlag();
            actorBehaviour.ClearCommands();
            actorBehaviour.Hurt(PushClip, time, direction, end, flag, null);
            hitPending = true;
        }

        bool AcceptsFurtherPush()
        {
            int state = State();
            return (state == 7 || state == 12) && !HoldState4();
        }

        public virtual void OnBeAttackedFlyMove(int direction, float time, Vector3 end, bool flag)
        {
            if (!AcceptsRemote(time, end.x, end.y, end.z) || !AcceptsFurtherPush())
                return;
            actorBehaviour.ClearCommands();
            actorBehaviour.HurtBeforeFall(FurtherPushClip, Math.Max(0f, time), direction, Bounded(end), flag, null);
            if (GetCurrent() <= 0)
                actorBehaviour.holdFlag = false;
            hitPending = true;
        }

        public void PushFurther(int unused, float time, float extra)
        {
            if (GetActorBehaviour() == null || !AcceptsFurtherPush())
                return;
            actorBehaviour.ClearCommands();
            Vector3 end = Position();
            if (!Immovable())
                end.x += hitDirection * (knockDistance + extra);
            bool flag = fixedPose != 1 && FallFlag();
            if (GetCurrent() > 0)
                actorBehaviour.HurtBeforeFall(FurtherPushClip, time, hitDirection, end, flag, null);
            else
            {
                actorBehaviour.HurtBeforeFall(FurtherPushClip, time, hitDirection, end, flag, OnDeathAnimationDone);
                actorBehaviour.holdFlag = false;
                if ((actorRegistry.state.battleType == 0 || actorRegistry.state.battleType == 1) && side == 1 && lastAttacker != null)
                    StartKillSlowMotion(lastAttacker.id);
            }
            hitPending = true;
        }

        public void ShowHitEffect()
        {
            if (hitEffectId < 1 || !hitPending)
                return;
            PlayHitEffect(hitEffectId, hitEffectParam);
            hitEffectId = 0;
            hitPending = false;
        }

        public void ClearSpecialShield() { specialShield = false; }
        public void ClearSpecialShieldAgain() { specialShield = false; }
    }
}
