// Combat components that record the calls the battle-event handlers make on them, with their
// arguments in call order, into one shared list, instead of acting on them.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Battle;
using TarnuEngine;

namespace BattleTests
{
    public static class CallLog
    {
        public static readonly List<string> calls = new List<string>();

        public static void Add(string name, params object[] args)
        {
            var parts = new List<string> { name };
            foreach (object a in args)
            {
                if (a is Vector3)
                {
                    var v = (Vector3)a;
                    parts.Add(string.Format(CultureInfo.InvariantCulture, "({0},{1},{2})", v.x, v.y, v.z));
                }
                else
                    parts.Add(System.Convert.ToString(a, CultureInfo.InvariantCulture));
            }
            calls.Add(string.Join(" ", parts.ToArray()));
        }
    }

    public class RecordingMovement : ScaledAmountComponent
    {
        public override void ReplayMove(Vector3 d, Vector3 p, Vector3 dest) { CallLog.Add("ReplayMove", speed, d, p, dest); }
        public override void ReplaySkillMove(float s, Vector3 d, Vector3 p) { CallLog.Add("ReplaySkillMove", s, d, p); }
        public override void ReplayStop(Vector3 p, Vector3 d) { CallLog.Add("ReplayStop", p, d); }
        public override void ReplaySkillStop(Vector3 p, Vector3 d) { CallLog.Add("ReplaySkillStop", p, d); }
        public override void ReplayCast(int sign, float s, Vector3 t) { CallLog.Add("ReplayCast", sign, s, t); }
    }

    public class RecordingCombo : ComboAttackComponent
    {
        public override void ReplayStep(int index, Vector3 position, int sign, float offset) { CallLog.Add("ReplayStep", index, position, sign, offset); }
        public override void SyncHitPoint(string key, Vector3 p, Vector3 v) { CallLog.Add("SyncHitPoint", key, p, v); }
    }

    public class RecordingGauge : ActorGaugeComponent
    {
        public override void OnBeAttacked(long attackerId, float damage, int param, int effectId, float distance, Vector3 position, bool flag)
        {
            CallLog.Add("OnBeAttacked", attackerId, damage, param, effectId, distance, position, flag);
        }

        public override void FlashRed() { CallLog.Add("FlashRed"); }

        public override void OnBeAttackedMove(int direction, bool flag, float time, float distance, Vector3 target)
        {
            CallLog.Add("OnBeAttackedMove", direction, flag, time, distance, target);
        }

        public override void OnBeAttackedFly(int p1, int p2, int p3, int direction, bool flag, Vector3 target)
        {
            CallLog.Add("OnBeAttackedFly", p1, p2, p3, direction, flag, target);
        }

        public override void OnBeAttackedFlyMove(int direction, float time, Vector3 end, bool flag)
        {
            CallLog.Add("OnBeAttackedFlyMove", direction, time, end, flag);
        }

        public override void OnDead(int deathId, int direction, Vector3 point, long killerId) { CallLog.Add("OnDead", deathId, direction, point, killerId); }
        public override void Revive(int bonus, Vector3 point, Vector3 position) { CallLog.Add("Revive", bonus, point, position); }
    }

    public class RecordingHandlersRegistry : CombatRegistry
    {
        public override void StartSkillFromServer(ActorObjectPojo_kx actor, int skillId, Vector3 position, int skillParam, bool skillFlag)
        {
            CallLog.Add("StartSkill", actor.id, skillId, position, skillParam, skillFlag);
        }

        public override void ShowHitLabel(int kind, float x, float y) { CallLog.Add("ShowHitLabel", kind, x, y); }
        public override void LoadStageData(string name) { CallLog.Add("LoadStageData", name); }
    }
}
