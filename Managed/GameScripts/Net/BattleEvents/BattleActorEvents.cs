// The battle events about one actor (the actor id, or a bullet's, first), in their wire layouts.
namespace GameScripts.Net
{
    // Event 1000, 48 bytes: an actor starts walking.
    public partial struct UnSafeMove_kx : IRawStruct
    {
        public const int EventId = 1000;
        public const int Size = 48;

        public long actorId;
        public float speed;
        public UnSafeVector_kx point;
        public UnSafeVector_kx position;
        public UnSafeVector_kx target;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            speed = reader.Float32();
            point = reader.Vector();
            position = reader.Vector();
            target = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Float32(speed);
            writer.Vector(point);
            writer.Vector(position);
            writer.Vector(target);
        }
    }

    // Event 1001, 32 bytes: an actor stops walking.
    public partial struct UnSafeMoveStop_kx : IRawStruct
    {
        public const int EventId = 1001;
        public const int Size = 32;

        public long actorId;
        public UnSafeVector_kx point;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            point = reader.Vector();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Vector(point);
            writer.Vector(position);
        }
    }

    // Event 1002, 32 bytes: an actor starts one attack of its sequence.
    public partial struct UnSafeStartAttack_kx : IRawStruct
    {
        public const int EventId = 1002;
        public const int Size = 32;

        public long actorId;
        public int attackIndex;
        public float attackSpeed;
        public int attackParam;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            attackIndex = reader.Int32();
            attackSpeed = reader.Float32();
            attackParam = reader.Int32();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(attackIndex);
            writer.Float32(attackSpeed);
            writer.Int32(attackParam);
            writer.Vector(position);
        }
    }

    // Event 1003, 48 bytes: an actor is hit.
    public partial struct UnSafeBeAttacked_kx : IRawStruct
    {
        public const int EventId = 1003;
        public const int Size = 48;

        public long actorId;
        public long attackerId;
        public int hitParam1;
        public int hitParam2;
        public int amount;
        public float hitFactor;
        public UnSafeVector_kx hitPosition;
        public bool hitFlag;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            attackerId = reader.Int64();
            hitParam1 = reader.Int32();
            hitParam2 = reader.Int32();
            amount = reader.Int32();
            hitFactor = reader.Float32();
            hitPosition = reader.Vector();
            hitFlag = reader.Bool32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int64(attackerId);
            writer.Int32(hitParam1);
            writer.Int32(hitParam2);
            writer.Int32(amount);
            writer.Float32(hitFactor);
            writer.Vector(hitPosition);
            writer.Bool32(hitFlag);
        }
    }

    // Event 1004, 8 bytes: the hit actor flashes its hit colour.
    public partial struct UnSafeBeAttackedColorChage_kx : IRawStruct
    {
        public const int EventId = 1004;
        public const int Size = 8;

        public long actorId;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
        }
    }

    // Event 1005, 36 bytes: a hit pushes the actor back; direction 1 or -1.
    public partial struct UnSafeBeAttackedMove_kx : IRawStruct
    {
        public const int EventId = 1005;
        public const int Size = 36;

        public long actorId;
        public int moveParam;
        public int direction;
        public float distance;
        public float duration;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            moveParam = reader.Int32();
            direction = reader.Int32();
            distance = reader.Float32();
            duration = reader.Float32();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(moveParam);
            writer.Int32(direction);
            writer.Float32(distance);
            writer.Float32(duration);
            writer.Vector(position);
        }
    }

    // Event 1006, 40 bytes: a hit knocks the actor into the air; flyFlag 1 or 0.
    public partial struct UnSafeBeAttackedFly_kx : IRawStruct
    {
        public const int EventId = 1006;
        public const int Size = 40;

        public long actorId;
        public int flyParam1;
        public int flyParam2;
        public int flyParam3;
        public int flyParam4;
        public int flyFlag;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            flyParam1 = reader.Int32();
            flyParam2 = reader.Int32();
            flyParam3 = reader.Int32();
            flyParam4 = reader.Int32();
            flyFlag = reader.Int32();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(flyParam1);
            writer.Int32(flyParam2);
            writer.Int32(flyParam3);
            writer.Int32(flyParam4);
            writer.Int32(flyFlag);
            writer.Vector(position);
        }
    }

    // Event 1007, 32 bytes: an actor starts a skill.
    public partial struct UnSafeStartSkill_kx : IRawStruct
    {
        public const int EventId = 1007;
        public const int Size = 32;

        public long actorId;
        public int skillId;
        public int skillParam;
        public UnSafeVector_kx position;
        public bool skillFlag;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            skillId = reader.Int32();
            skillParam = reader.Int32();
            position = reader.Vector();
            skillFlag = reader.Bool32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(skillId);
            writer.Int32(skillParam);
            writer.Vector(position);
            writer.Bool32(skillFlag);
        }
    }

    // Event 1008, 112 bytes: an actor's attack ends.
    public partial struct UnSafeStopAttack_kx : IRawStruct
    {
        public const int EventId = 1008;
        public const int Size = 112;

        public long actorId;
        public string attackName;  // text[80]
        public UnSafeVector_kx position;
        public UnSafeVector_kx target;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            attackName = reader.Text(80);
            position = reader.Vector();
            target = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Text(attackName, 80);
            writer.Vector(position);
            writer.Vector(target);
        }
    }

    // Event 1009, 36 bytes: an actor dies.
    public partial struct UnSafeDead_kx : IRawStruct
    {
        public const int EventId = 1009;
        public const int Size = 36;

        public long actorId;
        public long killerId;
        public int deathParam1;
        public int deathParam2;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            killerId = reader.Int64();
            deathParam1 = reader.Int32();
            deathParam2 = reader.Int32();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int64(killerId);
            writer.Int32(deathParam1);
            writer.Int32(deathParam2);
            writer.Vector(position);
        }
    }

    // Event 1010, 8 bytes: a bullet is removed.
    public partial struct UnSafeClearBullet_kx : IRawStruct
    {
        public const int EventId = 1010;
        public const int Size = 8;

        public long bulletId;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            bulletId = reader.Int64();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(bulletId);
        }
    }

    // Event 1011, 36 bytes: an actor moves as part of a skill.
    public partial struct UnSageSkillMove_kx : IRawStruct
    {
        public const int EventId = 1011;
        public const int Size = 36;

        public long actorId;
        public float speed;
        public UnSafeVector_kx target;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            speed = reader.Float32();
            target = reader.Vector();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Float32(speed);
            writer.Vector(target);
            writer.Vector(position);
        }
    }

    // Event 1012, 32 bytes: a skill move ends.
    public partial struct UnSafeSkillStopMove_kx : IRawStruct
    {
        public const int EventId = 1012;
        public const int Size = 32;

        public long actorId;
        public UnSafeVector_kx point;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            point = reader.Vector();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Vector(point);
            writer.Vector(position);
        }
    }

    // Event 1013, 28 bytes: an actor changes to its waiting state; point is 2-D (z 0).
    public partial struct UnSafeChangeWait_kx : IRawStruct
    {
        public const int EventId = 1013;
        public const int Size = 28;

        public long actorId;
        public int waitParam;
        public float waitTime;
        public UnSafeVector_kx point;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            waitParam = reader.Int32();
            waitTime = reader.Float32();
            point = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(waitParam);
            writer.Float32(waitTime);
            writer.Vector(point);
        }
    }

    // Event 1014, 24 bytes: a dead actor comes back.
    public partial struct UnSafeRelive_kx : IRawStruct
    {
        public const int EventId = 1014;
        public const int Size = 24;

        public long actorId;
        public int reliveParam;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            reliveParam = reader.Int32();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(reliveParam);
            writer.Vector(position);
        }
    }

    // Event 1016, 32 bytes: an actor knocked into the air moves.
    public partial struct UnSafeBeAttackedFlyMove_kx : IRawStruct
    {
        public const int EventId = 1016;
        public const int Size = 32;

        public long actorId;
        public float flySpeed;
        public int flyParam;
        public bool flyFlag;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            flySpeed = reader.Float32();
            flyParam = reader.Int32();
            flyFlag = reader.Bool32();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Float32(flySpeed);
            writer.Int32(flyParam);
            writer.Bool32(flyFlag);
            writer.Vector(position);
        }
    }

    // Event 1028, 80 bytes: the current status effects of an actor, unused slots all zero.
    public partial struct UnSafeBuffers_kx : IRawStruct
    {
        public const int EventId = 1028;
        public const int Size = 80;

        public long actorId;
        public UnSafeBuffer_kx buffer0;
        public UnSafeBuffer_kx buffer1;
        public UnSafeBuffer_kx buffer2;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            buffer0 = reader.Buffer();
            buffer1 = reader.Buffer();
            buffer2 = reader.Buffer();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Buffer(buffer0);
            writer.Buffer(buffer1);
            writer.Buffer(buffer2);
        }
    }
}
