// One attack or skill request of an actor's skill component, in the order the request operations
// take its values.
using System;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class SkillRequest
    {
        // 1, 2 or 3: which attack value the attack uses.
        public int attackType;
        public bool flag;
        // The action state the attack animation sets (4, 5 or 13).
        public int kind;
        public string clip;
        public Vector3 facing;
        public float dashValue;
        public int endEffectSkillId;
        public int skillId;
        public int tag;
        public bool animationFlag;
        public HitEffectEntry effect1, effect2, effect3;
        public bool hold;
        public float chargeTime;
        // At the start: the remaining clip time plus the dash value, the current clip, the facing.
        public Action<float, string, Vector3> startCallback;
        public Action completionCallback;
    }

    // An end effect that follows its actor for its configured time.
    public class TimedSkillEffect
    {
        public ActorEffect effect;
        public EffectPojo_kx config;
        public long startMs;
        public float durationMs;
        public int direction;
    }

    // What the skill launcher receives at an attack's hit frame.
    public class SkillLaunch
    {
        public long actorId;
        public int side;
        public int attackType;
        public PlayerPojo_kx record;
        public int facing;
        public int skillId;
        public float fixedValue;
        public Vector3 position;
        public int tag;
        public float attackValue;
        public float secondaryValue;
        public float remainingClipTime;
        public bool flag;
        // The skill component while its request holds a charge, else null.
        public ActorSkillComponent charging;
    }
}
