// The bullet's hit scans: the actors and breakable goods it touches, the accuracy, critical and
// penetration rolls out of 10000 (100 per level of difference, 200 for penetration), the hand-over
// of a hit to the target, the texts of a miss, a critical and a penetration (sent to the other
// clients in room and duel battles), the hold of a hold-mode bullet, and the end effect.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Helpers;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class BulletMgr_kx
    {
        public const string HitTextOffsetColumn = "textoffset";
        // Record ids below this are player rows, the others monster appearance rows.
        public const int FirstMonsterRecordId = 10;
        // The id a broken goods object leaves in the scan's list.
        public const long GoodsHitId = 1;
        const float NoNearest = 99999f;

        List<ActorObjectPojo_kx> candidateBuffer;

        // The draws of the rolls, from the actors' generator unless a test installs its own.
        static int Draw(int min, int maxExclusive) { return ActorRandom.Range(min, maxExclusive); }

        public void ScanHits()
        {
            if (!hitEnabled)
                return;
            if (scanHitIds == null)
                scanHitIds = new List<long>();
            scanHitIds.Clear();
            EnsureRegistry();
            int dir = facing < 0 ? -1 : 1;
            bool ownList = false;
            IEnumerable<ActorObjectPojo_kx> candidates = null;
            if (hitMode == 2)
            {
                Dictionary<long, ActorObjectPojo_kx> held = casterActor != null && actorRegistry != null
                    ? actorRegistry.GetHoldTargets(casterActor) : null;
                if (held != null)
                    candidates = held.Values;
                ownList = true;
            }
            else
            {
                if (hitMode == 1 && (casterActor == null || actorRegistry == null || !actorRegistry.IsHoldActive(casterActor)))
                {
                    Finish();
                    return;
                }
                if (hitMode == 0)
                    HitDestructibles(dir);
                Dictionary<long, ActorObjectPojo_kx> opponents = OpposingTable();
                if (opponents != null)
                    candidates = opponents.Values;
            }
            if (candidates != null && !ScanCandidates(candidates, ownList, dir))
                return;
            lastScanMs = Now();
        }

        // False when the hold refused a target: the bullet is finished and the scan ends at once.
        bool ScanCandidates(IEnumerable<ActorObjectPojo_kx> candidates, bool ownList, int dir)
        {
            int type = actorRegistry != null ? actorRegistry.state.battleType : -1;
            bool localShot = casterId == LocalPlayerId() && actorRegistry != null && (type == 0 || type == 1 || type == 4);
            ActorObjectPojo_kx nearest = null;
            float nearestDistance = NoNearest;
            long attackPower = GetAttackPower();
            criticalShown = false;
            ClearHeldTargets();
            // A hit may change the table (a kill): the scan walks a copy, kept for the next scans.
            if (candidateBuffer == null)
                candidateBuffer = new List<ActorObjectPojo_kx>();
            candidateBuffer.Clear();
            candidateBuffer.AddRange(candidates);
            foreach (ActorObjectPojo_kx candidate in candidateBuffer)
            {
                if (!CanHitTarget(ownList, hitAreaId, dir, groundPoint, hitEffects, candidate))
                    continue;
                if (TryHit(candidate, damageRatio, attackPower))
                {
                    if (localShot)
                    {
                        Vector3 a = TransformGetter().PositionGetter(), b = RootPosition(candidate);
                        float d = Distance(a.x, a.y, b.x, b.y);
                        if (d < nearestDistance)
                        {
                            nearestDistance = d;
                            nearest = candidate;
                        }
                    }
                    if (hitNotifyComponent != null && actorRegistry != null)
                        actorRegistry.NotifyHitPause(hitNotifyComponent);
                }
                scanHitIds.Add(candidate.id);
            }
            if (hitMode == 1 && heldTargets != null && casterActor != null)
                foreach (ActorObjectPojo_kx held in heldTargets)
                    if (!actorRegistry.OfferHeldTarget(casterActor, held.id, held))
                    {
                        Finish();
                        return false;
                    }
            if (localShot && nearest != null)
                actorRegistry.ShowTargetHpBar(nearest);
            if (scanHitIds.Count >= 1)
                hitPassesLeft--;
            if (hitPassesLeft < 1 && endWhenPassesUsed)
                Finish();
            return true;
        }

        static long LocalPlayerId()
        {
            LocalPlayerInfo player = Singleton<GameEventHub>.instance.localPlayerInfo;
            return player != null ? player.id : 0;
        }

        static Vector3 RootPosition(ActorObjectPojo_kx actor) { return actor.rootObject.transform.PositionGetter(); }

        static float Distance(float x1, float y1, float x2, float y2)
        {
            float dx = x2 - x1, dy = y2 - y1;
            return (float)Math.Sqrt(dx * dx + dy * dy);
        }

        public bool CanHitTarget(bool ownList, int areaId, int dir, Vector3 point, HitEffectEntry[] effects, ActorObjectPojo_kx target)
        {
            if (target == null || !target.alive || target.rootObject == null || scanHitIds.Contains(target.id) || actorRegistry == null)
                return false;
            PlayerPojo_kx record = actorRegistry.GetActorRecord(target);
            if (record != null && record.category != 0 && (target.gauge == null || target.gauge.groupNumber != actorRegistry.state.currentAreaId))
                return false;
            int state = target.behaviour != null ? target.behaviour.actionState : 0;
            if (state == 8 || actorRegistry.IsUntouchable(target))
                return false;
            if (ownList)
                return true;
            if ((state == 7 || state == 12) && HasHitEffectKind(LyingTargetKind))
                return true;
            if (state == 7)
                return false;
            float width = record != null ? record.bodyWidth : 0f, height = record != null ? record.bodyHeight : 0f;
            return actorRegistry.HitAreaTest(areaId, dir, point, RootPosition(target), width, height, GetRendererScale());
        }

        public bool HasHitEffectKind(int kind)
        {
            if (hitEffects == null)
                return false;
            foreach (HitEffectEntry entry in hitEffects)
                if (entry != null && entry.kind == kind)
                    return true;
            return false;
        }

        public bool TryHit(ActorObjectPojo_kx target, float amount, float attackPower)
        {
            PlayerPojo_kx targetRecord = TargetRecord(target);
            long levelDiff = (long)(caster != null ? caster.GetBarLabelValue() : 0) - (targetRecord != null ? targetRecord.GetBarLabelValue() : 0);
            if (!RollAccuracy(target, levelDiff))
                return false;
            float factor = 1f;
            float hitAmount;
            bool special = RollCritical(target, amount, levelDiff, out hitAmount) || RollPenetration(target, levelDiff, out factor);
            if (hitMode == 1)
            {
                AddHeldTarget(target);
                return true;
            }
            actorRegistry.DeliverBulletHit(target, casterId, attackKind, hitAmount + damageBonus, factor, attackPower, facing,
                hitReactionParam, hitParam, hitReaction, hitFlag, hitEffects, special);
            return true;
        }

        PlayerPojo_kx TargetRecord(ActorObjectPojo_kx target)
        {
            return target != null && actorRegistry != null ? actorRegistry.GetActorRecord(target) : null;
        }

        public bool RollAccuracy(ActorObjectPojo_kx target, long levelDiff)
        {
            PlayerPojo_kx targetRecord = TargetRecord(target);
            long chance = 0;
            if (caster != null && targetRecord != null)
            {
                chance = 100 * levelDiff + 10000 + caster.GetAccuracy() + (long)IntegerEncrypt_kx.ToInt(caster.attr8)
                    - ((long)targetRecord.GetEvasion() + IntegerEncrypt_kx.ToInt(targetRecord.attr5));
                long floor = attackKind == 3 ? 2000 : 1000;
                if (chance < floor)
                    chance = floor;
            }
            int roll = Draw(0, 10001);
            if (chance >= roll)
                return true;
            ShowHitText(ActorRegistry.MissLabel, target);
            return false;
        }

        public bool RollCritical(ActorObjectPojo_kx target, float amount, long levelDiff, out float result)
        {
            PlayerPojo_kx targetRecord = TargetRecord(target);
            long chance = 0;
            if (caster != null && targetRecord != null)
                chance = Math.Min(7000, 100 * levelDiff + 1 + caster.GetCritical() + (long)IntegerEncrypt_kx.ToInt(caster.attr6)
                    - targetRecord.GetCriticalResist());
            int roll = Draw(0, 1000001) / 100;
            if (chance < roll)
            {
                result = amount;
                return false;
            }
            result = amount * Draw(11, 14) / 10f;
            if (!criticalShown)
                ShowHitText(ActorRegistry.CriticalLabel, target);
            criticalShown = true;
            return true;
        }

        public bool RollPenetration(ActorObjectPojo_kx target, long levelDiff, out float factor)
        {
            PlayerPojo_kx targetRecord = TargetRecord(target);
            long chance = 0;
            if (casterActor != null && caster != null && targetRecord != null)
                chance = 200 * levelDiff + caster.GetPenetration() - (long)targetRecord.GetPenetrationResist();
            int roll = Draw(0, 1000001) / 100;
            if (chance < roll)
            {
                factor = 1f;
                return false;
            }
            factor = 0.5f;
            ShowHitText(ActorRegistry.PenetrationLabel, target);
            return true;
        }

        // The text of the kind over the target; room and duel battles tell the other clients.
        void ShowHitText(int kind, ActorObjectPojo_kx target)
        {
            HitLabel label = actorRegistry != null ? actorRegistry.AcquireHitLabel() : null;
            if (label == null)
                return;
            Vector3 point = GetHitTextPoint(target);
            if (kind == ActorRegistry.MissLabel)
                label.ShowMiss(point.x, point.y);
            else if (kind == ActorRegistry.CriticalLabel)
                label.ShowCritical(point.x, point.y);
            else
                label.ShowPenetration(point.x, point.y);
            if (actorRegistry.state.battleType == 1 || actorRegistry.state.battleType == 2)
                MsgSender.SendEffect(kind, point.x, point.y);
        }

        public long GetAttackPower()
        {
            if (casterActor == null || caster == null)
                return 1;
            switch (attackKind)
            {
                case 1: return caster.GetAttackPower1();
                case 2: return caster.GetAttackPower2();
                case 3: return caster.GetAttackPower3();
                default: return 1;
            }
        }

        // The target's root position raised by the second number of its record's offset pair "x,y".
        public Vector3 GetHitTextPoint(ActorObjectPojo_kx target)
        {
            if (target == null || target.rootObject == null)
                return Vector3.Zero;
            Vector3 point = RootPosition(target);
            PlayerPojo_kx record = TargetRecord(target);
            if (record == null)
                return point;
            BattleTableSet tables = actorRegistry.configs.tables;
            ExlTable table = record.id < FirstMonsterRecordId ? tables.Players : tables.AppearanceNames;
            int column = -1;
            ExlRow_kx row = table != null && table.TryGetColumnIndex(HitTextOffsetColumn, out column) ? table.GetRow(record.id) : null;
            object cell = row != null ? row.GetCell(column) : null;
            string[] parts = cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture).Split(',') : null;
            int offset;
            if (parts != null && parts.Length == 2 && int.TryParse(parts[1], NumberStyles.Integer, CultureInfo.InvariantCulture, out offset))
                point.y += offset;
            return point;
        }

        // Player-side bullets of stage battles break the goods of type 3 they touch in the current area.
        public void HitDestructibles(int dir)
        {
            if (side != 2 || actorRegistry == null || actorRegistry.mapGoods.goodsList == null)
                return;
            int type = actorRegistry.state.battleType;
            if (type != 0 && type != 1 && type != 4)
                return;
            foreach (GoodsMgr_kx goods in new List<GoodsMgr_kx>(actorRegistry.mapGoods.goodsList))
            {
                if (goods == null || goods.areaId != actorRegistry.state.currentAreaId || goods.touchedFlag || !goods.IsComponentObjectActive()
                    || goods.config == null || goods.config.goodsType != GoodsMgr_kx.BreakableType)
                    continue;
                if (!actorRegistry.HitAreaTest(hitAreaId, dir, groundPoint, goods.TransformGetter().PositionGetter(), 0f, 0f, 1f))
                    continue;
                goods.touchedFlag = true;
                goods.Open();
                scanHitIds.Add(GoodsHitId);
            }
        }

        public void AddHeldTarget(ActorObjectPojo_kx target)
        {
            if (target == null)
                return;
            if (heldTargets == null)
                heldTargets = new List<ActorObjectPojo_kx>();
            if (!heldTargets.Contains(target))
                heldTargets.Add(target);
        }

        public void ClearHeldTargets()
        {
            if (heldTargets != null)
                heldTargets.Clear();
        }

        public void SpawnEndEffect()
        {
            if (endEffectId <= 0)
                return;
            EnsureRegistry();
            ActorEffect effect = actorRegistry != null ? actorRegistry.AcquireActorEffect() : null;
            if (effect == null)
                return;
            Vector3 at = TransformGetter().PositionGetter();
            effect.SetSortDepth((int)at.y);
            effect.PlayEffect(endEffectId, facing, at.x, at.y);
        }
    }
}
