// The actor's death (reported by the server, computed here after a local hit, or the registry's
// kill-all after a featured kill), the death sequence its dying animation starts, the revival with
// its bonuses and the kill slow motion.
using System;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorGaugeComponent
    {
        public const string DyingClip = "die";
        public const string CorpseClip = "corpse";
        public const string KillCueClip = "kill";
        public const float SlowMotionScale = 0.2f;

        int Mode() { return EnsureRegistry() != null ? actorRegistry.state.battleType : -1; }
        bool InModes014() { int m = Mode(); return m == 0 || m == 1 || m == 4; }
        bool IsBoss() { return record != null && record.ActorType == BossCategory; }
        bool FallFlagIsOne() { return record != null && record.FallFlag == 1; }

        void PlayDying(DeathPojo_kx death, int direction, Vector3 point, bool first, bool second)
        {
            actorBehaviour.LaunchHeld(DyingClip, death.deathTime, death.pushDistance, death.deathValue, direction, point, first, second,
                                      FallFlagIsOne(), OnDeathAnimationDone);
        }

        // Once per death: a death told as it begins is not told again when its animation ends.
        void SendDead(long killerId)
        {
            if (deathReported)
                return;
            deathReported = true;
            MsgSender.SendDead(actorId, hitDirection, deathId, ActorBehaviour.NoTarget, (int)killerId, (int)(killerId >> 32));
        }

        public void DieLocally(long killerId)
        {
            if (GetActorBehaviour() == null || State() == 8)
                return;
            if (record != null && record.DeathId > 0)
                deathId = record.DeathId;
            if (deathId <= 0)
                return;
            DeathPojo_kx death = GetDeathRecord(deathId);
            if (reportsEvents)
                SendDead(killerId);
            if (death != null)
                PlayDying(death, hitDirection, ActorBehaviour.NoTarget, IsLocalPlayer() || IsBoss(),
                          sceneComponent != null && IsBoss() && FallFlag());
            if (EnsureRegistry() != null)
                actorRegistry.NotifyActorDied(this);
            hitPending = true;
            if (InModes014() && side == 1)
                StartKillSlowMotion(killerId);
        }

        public virtual void OnDead(int newDeathId, int direction, Vector3 point, long killerId)
        {
            if (!AcceptsRemote(point.x, point.y, point.z) || State() == 8 || newDeathId <= 0)
                return;
            deathId = newDeathId;
            DeathPojo_kx death = GetDeathRecord(deathId);
            if (death != null)
            {
                PlayDying(death, direction, Bounded(point), false, sceneComponent != null && IsBoss());
                hitPending = true;
            }
            if (InModes014() && side == 1)
                StartKillSlowMotion(killerId);
            SetCurrent(0);
            RefreshBar(true);
        }

        public void DieByRegistry(int newDeathId, Vector3 point, long killerId)
        {
            if (GetActorBehaviour() == null || State() == 8 || newDeathId <= 0)
                return;
            if (record != null && record.DeathId > 0)
                deathId = record.DeathId;
            DeathPojo_kx death = GetDeathRecord(newDeathId);
            if (death == null)
                return;
            Vector3 at = Position();
            int direction = at.x >= point.x ? 1 : -1;
            Vector3 end = at;
            end.x += direction * death.pushDistance;
            PlayDying(death, direction, end, false, record != null && record.PoseField == 0);
            hitPending = true;
        }

        public void StartKillSlowMotion(long killerId)
        {
            if (!IsBoss())
                return;
            slowMotionStart = GameEventHub.GetServerTimeMs();
            Time.timeScale = SlowMotionScale;
            slowMotionOn = true;
            if (EnsureRegistry() == null)
                return;
            actorRegistry.combatState.SetFeaturedKill(record.id);
            if (lastAttacker == null)
                return;
            Vector3 at = lastAttacker.rootObject != null ? lastAttacker.rootObject.transform.PositionGetter() : Vector3.Zero;
            actorRegistry.FinishWavesOnBossDefeat(deathId, at.x, at.y, at.z, (int)killerId, (int)(killerId >> 32));
            actorBehaviour.PlayAnimation(KillCueClip, null, null);
        }

        public void OnDeathAnimationDone()
        {
            if (statsComponent != null)
            {
                statsComponent.hitCount = 0;
                statsComponent.lifeRatio = 1f;
                statsComponent.flingCount = 0;
            }
            if (reportsEvents)
                SendDead(lastAttackerId);
            int mode = Mode();
            if (EnsureRegistry() == null)
            {
                FinishDeath();
                return;
            }
            if (IsLocalPlayer() && (mode == 0 || mode == 4))
            {
                actorRegistry.combatState.reviveReady = false;
                actorRegistry.ShowReviveOffer(OnReviveChoice);
            }
            else if (IsLocalPlayer() && mode == 1)
                actorRegistry.ShowContinueOffer(OnReviveChoice);
            if (side == 1 && (mode == 0 || mode == 4 || (mode == 1 && killedByLocalPlayer)))
                actorRegistry.DropMoney(Position());
            if (InModes014())
                actorRegistry.ClearAiBuffEffect(GameObjectGetter());
            if (listComponent != null)
                listComponent.StopAttachedEffect();
            if (IsLocalPlayer() && mode == 1 && actorRegistry.state.autoBattle)
                actorRegistry.LeaveCurrentTarget();
            FinishDeath();
        }

        public void OnReviveChoice(int choice)
        {
            if (choice == 1 && GetActorBehaviour() != null && EnsureRegistry() != null)
            {
                Vector2 facing = actorBehaviour.GetFacing();
                Revive(actorRegistry.combatState.reviveBonus, new Vector3(facing.x, facing.y, 0f), Position());
                if (Mode() == 1 && reportsEvents)
                    MsgSender.SendRelive(actorId, facing.x < 0f ? -1 : 1, Position());
            }
            else
                FinishDeath();
            if (EnsureRegistry() != null)
                actorRegistry.combatState.reviveReady = true;
        }

        public void FinishDeath()
        {
            if (GetActorBehaviour() == null)
                return;
            actorBehaviour.SetActionState(8);
            actorBehaviour.currentAnimation = "";
            actorBehaviour.PlayAnimation(CorpseClip, null, OnCorpseShown);
            if (sceneComponent != null && IsBoss())
                actorBehaviour.holdFlag = true;
        }

        public void OnCorpseShown()
        {
            if (GetActorBehaviour() == null)
                return;
            actorBehaviour.holdFlag = false;
            if (IsBoss())
                Time.timeScale = 1f;
            if (State() != 8 || EnsureRegistry() == null)
                return;
            // The local player stays while its revive is offered: a bought revive raises it again.
            if (IsLocalPlayer() && !actorRegistry.combatState.reviveReady)
                return;
            if (Hub.flagD)
            {
                if (Mode() == 2 && !IsLocalPlayer() && actorRegistry.scene.monsterActors != null && actorRegistry.scene.monsterActors.Count > 0)
                    actorRegistry.RemoveOpponent(actorId, true);
                return;
            }
            if (side == 2)
                actorRegistry.RemovePlayerActor(actorId);
            else
                actorRegistry.RemoveOpponent(actorId, true);
        }

        public virtual void Revive(int bonus, Vector3 point, Vector3 position)
        {
            if (GetActorBehaviour() == null || !ScaledAmountComponent.IsFinite(point) || !ScaledAmountComponent.IsFinite(position))
                return;
            deathReported = false;
            blinking = true;
            ActorObjectPojo_kx own = EnsureRegistry() != null ? actorRegistry.GetActor(actorId) : null;
            if (own != null)
            {
                own.SetComponentsActive(true);
                if (!own.IsAlive())
                    own.SetFlag(true);
                if (Mode() == 1)
                    actorRegistry.SetHeadBarShown(own, true);
            }
            ClearBonuses();
            InitGauge();
            ShowBarAgain();
            RefreshBar(true);
            markTime = clock;
            if (actorRegistry != null)
                actorRegistry.ResetSkillSelection(GameObjectGetter());
            SetTint(1);
            actorBehaviour.SetPosition(Bounded(position));
            actorBehaviour.StandReset(ScaledAmountComponent.IdleClip, point);
            if (statsComponent != null)
            {
                statsComponent.lifeRatio = GetRatio();
                statsComponent.hitCount = 0;
                statsComponent.flingCount = 0;
            }
            reviveCount++;
            ApplyReviveBonus(reviveCount, actorRegistry != null ? actorRegistry.combatState.reviveBonus : 0);
        }

        // The fall's blink hid the actor's bar (its own bar for the local player, else its bar in the
        // side-2 or general table): the revived actor shows it again, with its record's line.
        void ShowBarAgain()
        {
            if (actorRegistry == null || record == null)
                return;
            IActorLifeBar bar = IsLocalPlayer() ? actorRegistry.GetOwnPlayerBar() : actorRegistry.FindActorBar(actorId, side);
            if (bar == null)
                return;
            bar.SetVisible(true);
            bar.SetLabel(record.GetBarLabelValue(), record.name);
        }

        public void ClearBonuses()
        {
            defenceBonusNormal = defenceBonusKind2 = defenceBonusKind1 = 0f;
            if (record != null)
            {
                record.SetSlot(1, 0);
                for (int n = 3; n <= 16; n++)
                    record.SetSlot(n, 0);
            }
            var skills = GetComponent<ActorSkillComponent>();
            if (skills != null)
                skills.bonusKind3 = skills.bonusKind2 = skills.bonusKind1 = 0f;
        }

        // Integer arithmetic, truncating; the life stays within [0, maximum].
        public void ApplyReviveBonus(int count, int basisPoints)
        {
            if (record == null)
                return;
            long f = (long)count * basisPoints;
            record.SetSlot(14, (int)(f * record.GetSlot(29) / 10000));
            record.SetSlot(9, (int)(f * record.GetSlot(24) / 10000));
            record.SetSlot(11, (int)(f * record.GetSlot(26) / 10000));
            record.SetSlot(10, (int)(f * record.GetSlot(25) / 10000));
            record.SetSlot(12, (int)(f * record.GetSlot(27) / 10000));
            record.SetSlot(7, (int)(f * record.GetSlot(22) / 10000));
            long life = GetCurrent() + f * Maximum() / 10000;
            SetCurrent((int)Math.Max(0, Math.Min(Maximum(), life)));
        }

        public int GetReviveCount() { return reviveCount; }
        public void SetReviveCount(int value) { reviveCount = value; }
    }
}
