// What each effect type does when it is applied and when it runs out. Integer types change one
// scrambled attribute slot of the actor's record by stacks x amount; ratio types one float bonus by
// stacks x amount / 10000: 1050 raises the plain attacks' factor, 1070 the skills' (a skill's own
// effect entry raises it as its cast starts, before its attack value is taken).
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorListComponent
    {
        // The record slot each integer type changes.
        public static int SlotOfType(int type)
        {
            switch (type)
            {
                case 50: return 14;
                case 60: return 9;
                case 70: return 11;
                case 80: return 10;
                case 90: return 12;
                case 100: return 7;
                case 110: return 8;
                case 120: return 5;
                case 130: return 6;
                case 170: return 2;
                default: return 0;
            }
        }

        static bool IsRatioType(int type)
        {
            return type == 1050 || type == 1070 || type == 1060 || type == 1080 || type == 1100;
        }

        // Types that take effect once, and those whose newer effect replaces the older.
        static bool IsOneShot(int type)
        {
            return type == 1010 || type == 2040 || type == 2050 || type == 12000 || type == 13000 || type == 15000
                   || type == 20000 || type == 21000;
        }

        public void ApplyEffect(ListEntryConfig record)
        {
            EnsureComponents();
            if (record == null)
                return;
            int type = record.EffectType;
            if (!IsOneShot(type) && IsFull())
            {
                Debug.LogWarningMessage(FullListText + record.EffectId);
                return;
            }
            if (SlotOfType(type) > 0)
                ApplyInt(record, 1);
            else if (IsRatioType(type))
                ApplyRatio(record, 1);
            else
                ApplySpecial(record);
        }

        public void CheckExpiry(ListEntryConfig record)
        {
            if (record == null || !HasExpired(record))
                return;
            int type = record.EffectType;
            if (SlotOfType(type) > 0)
                ChangeInt(record, -1);
            else if (IsRatioType(type))
                ChangeRatio(record, -1);
            else
                ExpireSpecial(record);
            RemoveEffect(record);
        }

        // The record the integer types change: the one the actor's gauge (or its factor holder) owns.
        PlayerPojo_kx TargetRecord(int type)
        {
            Component holder = type == 50 || type == 70 || type == 90 ? (Component)factorComponent : gauge;
            if (holder == null)
                return null;
            return ((ActorComponentBase)holder).record;
        }

        void ApplyInt(ListEntryConfig record, int sign)
        {
            if (TargetRecord(record.EffectType) == null || record.Stacks == 0)
                return;
            ChangeInt(record, sign);
            Keep(record);
        }

        void ChangeInt(ListEntryConfig record, int sign)
        {
            PlayerPojo_kx target = TargetRecord(record.EffectType);
            if (target == null)
                return;
            int slot = SlotOfType(record.EffectType);
            target.SetSlot(slot, target.GetSlot(slot) + sign * record.Stacks * record.Amount);
        }

        bool HasRatioTarget(int type) { return type == 1050 || type == 1070 ? factorComponent != null : gauge != null; }

        void ApplyRatio(ListEntryConfig record, int sign)
        {
            if (!HasRatioTarget(record.EffectType) || record.Stacks == 0)
                return;
            if (record.ParamA >= 0)
                record.Amount = record.ParamA;
            ChangeRatio(record, sign);
            Keep(record);
        }

        void ChangeRatio(ListEntryConfig record, int sign)
        {
            if (!HasRatioTarget(record.EffectType))
                return;
            float change = sign * record.Stacks * record.Amount / 10000f;
            switch (record.EffectType)
            {
                case 1050: factorComponent.bonusKind1 += change; break;
                case 1070: factorComponent.bonusKind3 += change; break;
                case 1060: gauge.defenceBonusNormal += change; break;
                case 1080: gauge.defenceBonusKind1 += change; break;
                case 1100: gauge.defenceBonusKind2 += change; break;
            }
        }

        void ApplySpecial(ListEntryConfig record)
        {
            switch (record.EffectType)
            {
                case 1010: Restore(record); break;
                case 2050: ExtendEffect(record); break;
                case 11000:
                    if (scaledAmount == null || record.Stacks == 0)
                        return;
                    scaledAmount.ApplyScaled(record.Stacks / 10000f, record.ParamA, false);
                    Replace(record);
                    break;
                case 12000:
                    if (gauge != null)
                        gauge.Fling(record.Stacks, record.ParamA, record.ParamB);
                    break;
                case 13000:
                    if (gauge != null)
                        gauge.Knockback(1, record.Stacks, 0f);
                    break;
                case 15000: SpawnTimedObject(record); break;
                case 16000:
                    if (gauge == null)
                        return;
                    gauge.specialShield = true;
                    Replace(record);
                    break;
                case 18000: MarkActor(record); break;
                case 19000:
                    if (scaledAmount == null)
                        return;
                    scaledAmount.Conceal();
                    Replace(record);
                    break;
                case 21000:
                    if (gauge != null)
                        gauge.PushFurther(record.Stacks, record.ParamA, record.ParamB);
                    break;
                case 10000: Attach(record); break;
            }
        }

        void ExpireSpecial(ListEntryConfig record)
        {
            switch (record.EffectType)
            {
                case 11000:
                    if (scaledAmount == null)
                        return;
                    scaledAmount.ResetSpeedBonuses();
                    scaledAmount.StopEffect();
                    break;
                case 16000:
                    if (gauge != null)
                        gauge.specialShield = false;
                    break;
                case 18000:
                    ActorObjectPojo_kx own = OwnRecord();
                    if (own != null)
                        actorRegistry.MarkActor(own, false);
                    break;
                case 19000:
                    if (scaledAmount != null)
                        scaledAmount.Reveal();
                    break;
                case 10000:
                    if (GetActorBehaviour() != null && actorBehaviour.actionState != 8)
                        SetSiblingFlags(true);
                    attachedObject = null;
                    break;
            }
        }

        // The gauge gains stacks / 10000 of its maximum, up to the maximum; an actor at 0 or below is
        // brought to 1.
        void Restore(ListEntryConfig record)
        {
            if (gauge == null || gauge.record == null)
                return;
            int max = gauge.Maximum();
            int current = gauge.GetCurrent();
            int g = (int)(max * (record.Stacks / 10000f));
            if (g + current > 0)
            {
                if (max < g + current)
                    g = max - current;
            }
            else
                g = 1 - current;
            gauge.Heal(g, 0);
        }

        void ExtendEffect(ListEntryConfig record)
        {
            ListEntryConfig other = FindEffectById(record.ParamA);
            if (other != null)
                other.DurationSeconds += record.Stacks * record.Amount;
        }

        ActorObjectPojo_kx OwnRecord() { return EnsureRegistry() != null ? actorRegistry.GetActor(actorId) : null; }

        void SpawnTimedObject(ListEntryConfig record)
        {
            if (record.Stacks < 1 || record.ParamA < 1 || record.ParamB < 0 || EnsureRegistry() == null)
                return;
            Vector2 facing = GetActorBehaviour() != null ? actorBehaviour.GetFacing() : new Vector2(1f, 1f);
            actorRegistry.SpawnTimedObject((int)actorId, TransformGetter().PositionGetter(), facing, record.Stacks, record.ParamA, record.ParamB);
        }

        void MarkActor(ListEntryConfig record)
        {
            ActorObjectPojo_kx own = OwnRecord();
            if (own == null)
                return;
            actorRegistry.MarkActor(own, true);
            Replace(record);
        }

        void Attach(ListEntryConfig record)
        {
            if (record.Stacks >= 1)
                record.DurationSeconds = record.Stacks / 1000;
            if (record.ParamA > 0 && EnsureRegistry() != null)
            {
                attachedObject = actorRegistry.TakeVisualObject(record.ParamA);
                EffectPojo_kx visual = attachedObject != null ? actorRegistry.GetEffectConfig(record.ParamA) : null;
                if (visual != null)
                {
                    anchorName = visual.actorClipName;
                    anchorPart = GetSpriteRenderer() != null ? spriteRenderer.FindSlot(anchorName) : null;
                    anchorOffsetX = visual.spareFloat1;
                    anchorOffsetY = visual.spareFloat2;
                    FollowAnchor(record);
                }
            }
            SetSiblingFlags(false);
            Keep(record);
        }

        public void FollowAnchor(ListEntryConfig record)
        {
            if (record == null || record.EffectType != 10000 || attachedObject == null)
                return;
            PlaceAttached();
        }

        public void RefreshAnchor()
        {
            if (attachedObject == null || !attachedObject.activeSelf)
                return;
            anchorPart = GetSpriteRenderer() != null && anchorName != null ? spriteRenderer.FindSlot(anchorName) : null;
            PlaceAttached();
        }

        void PlaceAttached()
        {
            Vector3 at = TransformGetter().PositionGetter();
            if (anchorPart != null)
            {
                at.x += anchorPart.position.x;
                at.y += anchorPart.position.y;
            }
            at.x += anchorOffsetX;
            at.y += anchorOffsetY;
            attachedObject.transform.PositionSetter(at);
        }

        // Unless the registry holds the actors: false clears the speed bonuses first; the flag goes to
        // the actor's components.
        public void SetSiblingFlags(bool value)
        {
            if (EnsureRegistry() != null && actorRegistry.combatState.holdState == 4)
                return;
            if (!value && scaledAmount != null)
                scaledAmount.ResetSpeedBonuses();
            if (scaledAmount != null)
                scaledAmount.commandsEnabled = value;
            if (factorComponent != null)
                factorComponent.actorActive = value;
        }
    }
}
