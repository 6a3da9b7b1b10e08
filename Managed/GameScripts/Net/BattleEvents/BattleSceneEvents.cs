// The battle events that set up and steer the battle scene as a whole, in their wire layouts.
namespace GameScripts.Net
{
    // Event 1015, 16 bytes: a scene-wide effect at a 2-D point (z 0).
    public partial struct UnSafeEffect_kx : IRawStruct
    {
        public const int EventId = 1015;
        public const int Size = 16;

        public int effectKind;
        public UnSafeVector_kx point;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            effectKind = reader.Int32();
            point = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int32(effectKind);
            writer.Vector(point);
        }
    }

    // Event 1017, 120 bytes: load a battle map.
    public partial struct UnSafeLoadScene_kx : IRawStruct
    {
        public const int EventId = 1017;
        public const int Size = 120;

        public string sceneName;  // text[120]

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            sceneName = reader.Text(120);
        }

        public void Write(ref RawWriter writer)
        {
            writer.Text(sceneName, 120);
        }
    }

    // Event 1018, 44 bytes: a monster is added to the scene.
    public partial struct UnSafeAddMonster_kx : IRawStruct
    {
        public const int EventId = 1018;
        public const int Size = 44;

        public long actorId;
        public int monsterParam1;
        public int monsterParam2;
        public long relatedId;
        public int monsterParam3;
        public UnSafeVector_kx position;
        public int monsterKind;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            monsterParam1 = reader.Int32();
            monsterParam2 = reader.Int32();
            relatedId = reader.Int64();
            monsterParam3 = reader.Int32();
            position = reader.Vector();
            monsterKind = reader.Int32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(monsterParam1);
            writer.Int32(monsterParam2);
            writer.Int64(relatedId);
            writer.Int32(monsterParam3);
            writer.Vector(position);
            writer.Int32(monsterKind);
        }
    }

    // Event 1019, 48 bytes: an actor is placed when the scene starts; initParam4 counts for initKind 2 only.
    public partial struct UnSafeInitScene_kx : IRawStruct
    {
        public const int EventId = 1019;
        public const int Size = 48;

        public int initKind;
        public int slot;
        public long actorId;
        public int initParam1;
        public UnSafeVector_kx position;
        public int initParam2;
        public int initParam3;
        public float initFactor;
        public int initParam4;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            initKind = reader.Int32();
            slot = reader.Int32();
            actorId = reader.Int64();
            initParam1 = reader.Int32();
            position = reader.Vector();
            initParam2 = reader.Int32();
            initParam3 = reader.Int32();
            initFactor = reader.Float32();
            initParam4 = reader.Int32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int32(initKind);
            writer.Int32(slot);
            writer.Int64(actorId);
            writer.Int32(initParam1);
            writer.Vector(position);
            writer.Int32(initParam2);
            writer.Int32(initParam3);
            writer.Float32(initFactor);
            writer.Int32(initParam4);
        }
    }

    // Event 1020, 4 bytes: the start signal of the next battle step.
    public partial struct UnSafeGo_kx : IRawStruct
    {
        public const int EventId = 1020;
        public const int Size = 4;

        public int step;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            step = reader.Int32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int32(step);
        }
    }

    // Event 1021, 44 bytes: a cross object is added.
    public partial struct UnSafeAddCross_kx : IRawStruct
    {
        public const int EventId = 1021;
        public const int Size = 44;

        public long ownerId;
        public int crossKind;
        public int crossParam1;
        public UnSafeVector_kx position;
        public int crossParam2;
        public int crossParam3;
        public float crossFactor;
        public int crossParam4;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            ownerId = reader.Int64();
            crossKind = reader.Int32();
            crossParam1 = reader.Int32();
            position = reader.Vector();
            crossParam2 = reader.Int32();
            crossParam3 = reader.Int32();
            crossFactor = reader.Float32();
            crossParam4 = reader.Int32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(ownerId);
            writer.Int32(crossKind);
            writer.Int32(crossParam1);
            writer.Vector(position);
            writer.Int32(crossParam2);
            writer.Int32(crossParam3);
            writer.Float32(crossFactor);
            writer.Int32(crossParam4);
        }
    }

    // Event 1023, 4 bytes: the game starts.
    public partial struct UnSafeInitGame_kx : IRawStruct
    {
        public const int EventId = 1023;
        public const int Size = 4;

        public int index;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            index = reader.Int32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int32(index);
        }
    }

    // Event 1024, 20 bytes: cross objects are cleared.
    public partial struct UnSafeCrossClear_kx : IRawStruct
    {
        public const int EventId = 1024;
        public const int Size = 20;

        public long ownerId;
        public int crossKind;
        public int crossParam1;
        public int crossParam2;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            ownerId = reader.Int64();
            crossKind = reader.Int32();
            crossParam1 = reader.Int32();
            crossParam2 = reader.Int32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(ownerId);
            writer.Int32(crossKind);
            writer.Int32(crossParam1);
            writer.Int32(crossParam2);
        }
    }

    // Event 1026, 12 bytes: an actor's area changes.
    public partial struct UnSafeSetArea_kx : IRawStruct
    {
        public const int EventId = 1026;
        public const int Size = 12;

        public long actorId;
        public int area;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            area = reader.Int32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(area);
        }
    }

    // Event 1027, 24 bytes: a player's position.
    public partial struct UnSafePlayerPos_kx : IRawStruct
    {
        public const int EventId = 1027;
        public const int Size = 24;

        public long actorId;
        public int posParam;
        public UnSafeVector_kx position;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            actorId = reader.Int64();
            posParam = reader.Int32();
            position = reader.Vector();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int64(actorId);
            writer.Int32(posParam);
            writer.Vector(position);
        }
    }

    // Event 11311, 16 bytes: a multi-player battle against the computer ends.
    public partial struct UnSafeMultiplePVEEnd_kx : IRawStruct
    {
        public const int EventId = 11311;
        public const int Size = 16;

        public int endParam1;
        public int endParam2;
        public int endParam3;
        public int endParam4;

        public int WireSize { get { return Size; } }

        public void Read(ref RawReader reader)
        {
            endParam1 = reader.Int32();
            endParam2 = reader.Int32();
            endParam3 = reader.Int32();
            endParam4 = reader.Int32();
        }

        public void Write(ref RawWriter writer)
        {
            writer.Int32(endParam1);
            writer.Int32(endParam2);
            writer.Int32(endParam3);
            writer.Int32(endParam4);
        }
    }
}
