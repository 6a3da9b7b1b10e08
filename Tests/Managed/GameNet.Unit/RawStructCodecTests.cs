// The battle-event structures against their wire layouts: golden bytes, every structure's size and
// round trip, short and hostile bodies.
using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using System.Text;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetUnitTests
{
    [TestFixture]
    public class RawStructCodecTests
    {
        static readonly Dictionary<int, KeyValuePair<string, int>> Layouts = new Dictionary<int, KeyValuePair<string, int>>
        {
            { 1000, Pair("UnSafeMove_kx", 48) }, { 1001, Pair("UnSafeMoveStop_kx", 32) }, { 1002, Pair("UnSafeStartAttack_kx", 32) },
            { 1003, Pair("UnSafeBeAttacked_kx", 48) }, { 1004, Pair("UnSafeBeAttackedColorChage_kx", 8) },
            { 1005, Pair("UnSafeBeAttackedMove_kx", 36) }, { 1006, Pair("UnSafeBeAttackedFly_kx", 40) },
            { 1007, Pair("UnSafeStartSkill_kx", 32) }, { 1008, Pair("UnSafeStopAttack_kx", 112) }, { 1009, Pair("UnSafeDead_kx", 36) },
            { 1010, Pair("UnSafeClearBullet_kx", 8) }, { 1011, Pair("UnSageSkillMove_kx", 36) }, { 1012, Pair("UnSafeSkillStopMove_kx", 32) },
            { 1013, Pair("UnSafeChangeWait_kx", 28) }, { 1014, Pair("UnSafeRelive_kx", 24) }, { 1015, Pair("UnSafeEffect_kx", 16) },
            { 1016, Pair("UnSafeBeAttackedFlyMove_kx", 32) }, { 1017, Pair("UnSafeLoadScene_kx", 120) },
            { 1018, Pair("UnSafeAddMonster_kx", 44) }, { 1019, Pair("UnSafeInitScene_kx", 48) }, { 1020, Pair("UnSafeGo_kx", 4) },
            { 1021, Pair("UnSafeAddCross_kx", 44) }, { 1023, Pair("UnSafeInitGame_kx", 4) }, { 1024, Pair("UnSafeCrossClear_kx", 20) },
            { 1026, Pair("UnSafeSetArea_kx", 12) }, { 1027, Pair("UnSafePlayerPos_kx", 24) }, { 1028, Pair("UnSafeBuffers_kx", 80) },
            { 11311, Pair("UnSafeMultiplePVEEnd_kx", 16) },
        };

        static KeyValuePair<string, int> Pair(string name, int size) { return new KeyValuePair<string, int>(name, size); }

        static IEnumerable<Type> EventTypes()
        {
            return typeof(IRawStruct).Assembly.GetTypes().Where(t => t.IsValueType && typeof(IRawStruct).IsAssignableFrom(t));
        }

        [Test]
        public void EveryEventIdHasItsStructureOfItsWireSize()
        {
            var found = new Dictionary<int, KeyValuePair<string, int>>();
            foreach (Type type in EventTypes())
            {
                int id = (int)type.GetField("EventId").GetValue(null);
                var value = (IRawStruct)Activator.CreateInstance(type);
                found.Add(id, Pair(type.Name, value.WireSize));
            }
            CollectionAssert.AreEquivalent(Layouts, found);
        }

        // Distinct values for every field, so a field read into another's place shows.
        static object Distinct(Type type, ref int counter)
        {
            ++counter;
            if (type == typeof(int)) return counter * 1000 + 7;
            if (type == typeof(long)) return ((long)counter << 33) + 5;
            if (type == typeof(float)) return counter + 0.25f;
            if (type == typeof(bool)) return counter % 2 == 1;
            if (type == typeof(string)) return "name-" + counter + "-\u00e9\u4e2d";
            object nested = Activator.CreateInstance(type);
            foreach (FieldInfo f in type.GetFields(BindingFlags.Public | BindingFlags.Instance))
                f.SetValue(nested, Distinct(f.FieldType, ref counter));
            return nested;
        }

        static T RoundTrip<T>(T value) where T : struct, IRawStruct
        {
            byte[] bytes = RawStructCodec.StructToBytes(value);
            Assert.AreEqual(RawStructCodec.WireSize<T>(), bytes.Length);
            return RawStructCodec.BytesToStruct<T>(bytes).Value;
        }

        [Test]
        public void EveryStructureRoundTripsWithDistinctFieldValues()
        {
            MethodInfo roundTrip = typeof(RawStructCodecTests).GetMethod("RoundTrip", BindingFlags.NonPublic | BindingFlags.Static);
            foreach (Type type in EventTypes())
            {
                for (int start = 0; start < 2; ++start)
                {
                    int counter = start;  // both truth values of every bool32
                    object value = Distinct(type, ref counter);
                    object back = roundTrip.MakeGenericMethod(type).Invoke(null, new[] { value });
                    Assert.AreEqual(value, back, type.Name);
                }
            }
        }

        [Test]
        public void Bool32IsWrittenAsOneAndReadAsAnyNonZeroValue()
        {
            var hit = new UnSafeBeAttacked_kx { actorId = 1, hitFlag = true };
            byte[] bytes = RawStructCodec.StructToBytes(hit);
            Assert.AreEqual(48, bytes.Length);
            CollectionAssert.AreEqual(new byte[] { 1, 0, 0, 0 }, bytes.Skip(44));
            bytes[44] = 0;
            bytes[47] = 2;
            Assert.IsTrue(RawStructCodec.BytesToStruct<UnSafeBeAttacked_kx>(bytes).Value.hitFlag);
            bytes[47] = 0;
            Assert.IsFalse(RawStructCodec.BytesToStruct<UnSafeBeAttacked_kx>(bytes).Value.hitFlag);
        }

        [Test]
        public void TextFieldsKeepAZeroByteAndCutOnACharacterBoundary()
        {
            var stop = new UnSafeStopAttack_kx { attackName = new string('a', 100) };
            byte[] bytes = RawStructCodec.StructToBytes(stop);
            CollectionAssert.AreEqual(Enumerable.Repeat((byte)'a', 79), bytes.Skip(8).Take(79));
            Assert.AreEqual(0, bytes[87]);

            for (int i = 8; i < 88; ++i)
                bytes[i] = (byte)'b';
            Assert.AreEqual(new string('b', 80), RawStructCodec.BytesToStruct<UnSafeStopAttack_kx>(bytes).Value.attackName);

            // 40 two-byte characters: 79 bytes would split the 40th, so 39 characters are kept.
            stop.attackName = new string('\u00e9', 40);
            bytes = RawStructCodec.StructToBytes(stop);
            Assert.AreEqual(new string('\u00e9', 39), RawStructCodec.BytesToStruct<UnSafeStopAttack_kx>(bytes).Value.attackName);
            Assert.AreEqual(0, bytes[8 + 78]);

            stop.attackName = null;
            CollectionAssert.AreEqual(new byte[80], RawStructCodec.StructToBytes(stop).Skip(8).Take(80));

            byte[] scene = RawStructCodec.StructToBytes(new UnSafeLoadScene_kx { sceneName = "abc" });
            CollectionAssert.AreEqual(Encoding.ASCII.GetBytes("abc").Concat(new byte[117]), scene);
        }

        [Test]
        public void AStatusEffectListOfOneEntryFillsTheFirstSlot()
        {
            var entry = new UnSafeBuffer_kx { value0 = 1, value1 = 2, value2 = 3, value3 = 4, value4 = 5, value5 = 6 };
            UnSafeBuffers_kx buffers = UnSafeBuffers_kx.Build(9, new UnSafeBuffer_kx?[] { null, entry });
            byte[] bytes = RawStructCodec.StructToBytes(buffers);
            CollectionAssert.AreEqual(new byte[] { 9, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0 }, bytes.Take(16));
            CollectionAssert.AreEqual(new byte[48], bytes.Skip(32));
            var four = new UnSafeBuffer_kx?[] { entry, entry, entry, new UnSafeBuffer_kx { value0 = 99 } };
            Assert.AreEqual(1, UnSafeBuffers_kx.Build(9, four).buffer2.value0, "entries after the third are not sent");
        }

        [Test]
        public void ABodyShorterThanItsStructureIsNoStructure()
        {
            Assert.IsNull(RawStructCodec.BytesToStruct<UnSafeMoveStop_kx>(new byte[31]));
            var forty = new byte[40];
            forty[0] = 3;
            forty[35] = 0x7F;
            UnSafeMoveStop_kx? decoded = RawStructCodec.BytesToStruct<UnSafeMoveStop_kx>(forty);
            Assert.AreEqual(3, decoded.Value.actorId, "the first 32 bytes are read");
            Assert.IsNull(RawStructCodec.BytesToStruct<UnSafeMoveStop_kx>((byte[])null));

            // A stream's spare capacity is no data.
            var body = new MemoryStream(256);
            body.Write(new byte[20], 0, 20);
            Assert.IsNull(RawStructCodec.BytesToStruct<UnSafeMoveStop_kx>(body));
            body.Write(new byte[12], 0, 12);
            Assert.IsNotNull(RawStructCodec.BytesToStruct<UnSafeMoveStop_kx>(body));
        }

        static bool Decodes<T>(byte[] bytes, int count) where T : struct, IRawStruct
        {
            return RawStructCodec.BytesToStruct<T>(bytes, count).HasValue;
        }

        [Test]
        public void RandomAndTruncatedBodiesNeverThrowOutOfTheCodec()
        {
            var random = new Random(1308);
            MethodInfo decodes = typeof(RawStructCodecTests).GetMethod("Decodes", BindingFlags.NonPublic | BindingFlags.Static);
            foreach (Type type in EventTypes())
            {
                MethodInfo typed = decodes.MakeGenericMethod(type);
                int size = ((IRawStruct)Activator.CreateInstance(type)).WireSize;
                for (int round = 0; round < 200; ++round)
                {
                    var bytes = new byte[random.Next(0, 140)];
                    random.NextBytes(bytes);
                    int count = random.Next(0, bytes.Length + 2);
                    bool decoded = (bool)typed.Invoke(null, new object[] { bytes, count });
                    Assert.AreEqual(count >= size && count <= bytes.Length, decoded, type.Name);
                }
            }
        }
    }
}
