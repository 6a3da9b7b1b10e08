using System;
using System.Collections;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Reflection;
using NUnit.Framework;
using ProtoWire;
using GameScripts.Net;

namespace GameNet.Contracts.Tests
{
    // Every generated contract against protoc's reading of the schema: shape, defaults, extension
    // object, and the encoding of a fully set instance.
    [TestFixture]
    public class ContractSweepTests
    {
        static readonly Dictionary<int, Type> ScalarTypes = new Dictionary<int, Type> {
            { FieldDescriptor.Int32Type, typeof(int) }, { FieldDescriptor.Int64Type, typeof(long) },
            { FieldDescriptor.BoolType, typeof(bool) }, { FieldDescriptor.FloatType, typeof(float) },
            { FieldDescriptor.DoubleType, typeof(double) }, { FieldDescriptor.StringType, typeof(string) },
            { FieldDescriptor.BytesType, typeof(byte[]) } };

        static Type ElementType(FieldDescriptor f)
        {
            if (f.Type == FieldDescriptor.MessageType)
                return ContractFill.ContractType(f.TypeName.Substring(SchemaPeer.Package.Length + 2));
            return ScalarTypes[f.Type];
        }

        static object ExpectedDefault(FieldDescriptor f, Type type)
        {
            if (f.DefaultValue != null)
                return type == typeof(string) ? (object)f.DefaultValue : Convert.ChangeType(long.Parse(f.DefaultValue), type);
            return type.IsValueType ? Activator.CreateInstance(type) : null;
        }

        [Test]
        public void TheAssemblyHoldsExactlyTheSchemasContracts()
        {
            var declared = ContractFill.Contracts.GetTypes().Where(t => t.Namespace == SchemaPeer.Package)
                .Select(t => t.Name).OrderBy(n => n, StringComparer.Ordinal);
            var schema = SchemaPeer.Messages.Select(m => m.Name).ToList();
            Assert.AreEqual(367, schema.Count, "the 333 of the contract tables, the two structures of the item entry, the two of the activity task list, "
                + "the quest quality answer, the union created and union list answers, the union draw's history (3), the land war log (3), the war roster entry (2), "
                + "the union funds list (2), the land schedule entry and the player-versus-AI reward, players, log and pending notice answers, the mail, egg count, new land and war player lists, the status values and the friend values and marks, the dungeon room entry, the union war duel, the server group, and the growth board and its slot");
            CollectionAssert.AreEqual(schema.OrderBy(n => n, StringComparer.Ordinal), declared);
            Assert.IsFalse(schema.Contains("SocketStruct214"), "ordinals are not renumbered");
        }

        [Test]
        public void EveryContractHasTheSchemasFieldsAndDefaults()
        {
            foreach (MessageDescriptor m in SchemaPeer.Messages)
            {
                Type type = ContractFill.ContractType(m.Name);
                Assert.AreEqual(typeof(object), type.BaseType, m.Name);
                Assert.IsTrue(typeof(IExtensibleMessage).IsAssignableFrom(type), m.Name);
                PropertyInfo[] properties = ContractFill.ProtocolProperties(type);
                Assert.AreEqual(m.Fields.Count, properties.Length, m.Name + ": field count");

                FieldInfo[] storage = type.GetFields(BindingFlags.NonPublic | BindingFlags.Instance);
                Assert.AreEqual(m.Fields.Count + 1, storage.Length, m.Name + ": one private field per field, and the extension");
                Assert.AreEqual(typeof(IExtensionData), storage.Last().FieldType, m.Name + ": the extension field is last");
                Assert.IsEmpty(type.GetFields(BindingFlags.Static | BindingFlags.Public | BindingFlags.NonPublic), m.Name);

                object contract = Activator.CreateInstance(type);
                for (int k = 0; k < m.Fields.Count; k++)
                {
                    FieldDescriptor f = m.Fields[k];
                    PropertyInfo p = properties[k];
                    string what = m.Name + " field " + (k + 1);
                    var declaration = p.GetCustomAttribute<MemberDeclaration>();
                    Assert.AreEqual(k + 1, f.Number, what + ": the tag is the declaration position");
                    Assert.AreEqual(f.Number, declaration.FieldNumber, what);
                    Assert.AreEqual(f.Name, declaration.Name, what);
                    Assert.IsFalse(declaration.Packed, what + ": written unpacked");
                    Assert.AreEqual(storage[k].FieldType, p.PropertyType, what + ": its private field, in order");
                    if (f.Label == FieldDescriptor.Repeated)
                    {
                        Assert.AreEqual(typeof(List<>).MakeGenericType(ElementType(f)), p.PropertyType, what);
                        Assert.IsFalse(p.CanWrite, what + ": a list has no setter");
                        object list = p.GetValue(contract);
                        Assert.IsNotNull(list, what);
                        Assert.AreSame(list, p.GetValue(contract), what + ": the same list on every get");
                        Assert.AreEqual(0, ((IList)list).Count, what);
                    }
                    else
                    {
                        Assert.AreEqual(ElementType(f), p.PropertyType, what);
                        Assert.IsTrue(p.CanWrite, what);
                        Assert.AreEqual(ExpectedDefault(f, p.PropertyType), p.GetValue(contract), what + ": default");
                    }
                }

                var methods = type.GetMethods(BindingFlags.Public | BindingFlags.Instance | BindingFlags.DeclaredOnly)
                    .Where(x => !x.IsSpecialName).Select(x => x.Name).ToArray();
                CollectionAssert.AreEqual(new[] { "FetchExtension" }, methods, m.Name + ": no other operations");
            }
        }

        [Test]
        public void DeclaredDefaultsReadOnNewContracts()
        {
            Assert.AreEqual(-1, new socket_struct.SocketStruct096().Field3);
            Assert.AreEqual(0, new socket_struct.SocketStruct096().Field1);
            var record = new socket_struct.SocketStruct102();
            Assert.AreEqual("", record.Field2);
            Assert.IsNull(record.Field29);
            Assert.IsNull(record.Field34);
            var chat = new socket_struct.SocketStruct213();
            Assert.AreEqual("", chat.Field6);
            Assert.IsNull(chat.Field2);
            Assert.IsNull(chat.Field3);
            Assert.AreEqual(0, ProtoStreamHelper.SerializeToBytes(new socket_struct.SocketStruct096()).Length,
                "defaults are not written");
        }

        [Test]
        public void FetchExtensionCreatesOnceOnRequest()
        {
            foreach (MessageDescriptor m in SchemaPeer.Messages)
            {
                dynamic contract = Activator.CreateInstance(ContractFill.ContractType(m.Name));
                Assert.IsNull(contract.FetchExtension(false), m.Name);
                Assert.IsNull(contract.FetchExtension(false), m.Name + ": asking without create makes none");
                object created = contract.FetchExtension(true);
                Assert.IsInstanceOf<BufferedExtensionData>(created, m.Name);
                Assert.AreSame(created, contract.FetchExtension(true), m.Name);
                Assert.AreSame(created, contract.FetchExtension(false), m.Name);
                Assert.AreSame(created, ((IExtensibleMessage)contract).GetExtensionObject(false), m.Name);
            }
        }

        [Test]
        public void EveryFilledContractEncodesAsProtocEncodesIt()
        {
            // All contracts at once, each as its own field of one message, so protoc runs twice.
            var all = new MemoryStream();
            var single = new List<byte[]>();
            for (int k = 0; k < SchemaPeer.Messages.Count; k++)
            {
                Type type = ContractFill.ContractType(SchemaPeer.Messages[k].Name);
                byte[] ours = ProtoStreamHelper.SerializeToBytes(ContractFill.Filled(type, 0, 1));
                single.Add(ours);
                Varint(all, ((k + 1) << 3) | 2);
                Varint(all, ours.Length);
                all.Write(ours, 0, ours.Length);

                object back;
                using (var stream = new MemoryStream(ours))
                    back = typeof(ProtoApi).GetMethod("Read").MakeGenericMethod(type).Invoke(null, new object[] { stream });
                Assert.AreEqual(ProtocProcess.Hex(ours), ProtocProcess.Hex(ProtoStreamHelper.SerializeToBytes(back)),
                    SchemaPeer.Messages[k].Name + ": read back and written again");
            }
            string text = SchemaPeer.DecodeAll(all.ToArray());
            byte[] theirs = SchemaPeer.EncodeAll(text);
            if (ProtocProcess.Hex(theirs) != ProtocProcess.Hex(all.ToArray()))
                for (int k = 0; k < single.Count; k++)
                    Assert.AreEqual(ProtocProcess.Hex(single[k]), ProtocProcess.Hex(SchemaPeer.Encode(SchemaPeer.Messages[k].Name,
                        SchemaPeer.Decode(SchemaPeer.Messages[k].Name, single[k]))), SchemaPeer.Messages[k].Name);
            Assert.AreEqual(ProtocProcess.Hex(all.ToArray()), ProtocProcess.Hex(theirs));
            Assert.IsFalse(System.Text.RegularExpressions.Regex.IsMatch(text, @"^\s*\d+:", System.Text.RegularExpressions.RegexOptions.Multiline),
                "protoc knows every field written: none shows as an unknown number");
            StringAssert.Contains("m1 {\n  field1: 1000\n}", text.Replace("\r", ""), "the fill reaches protoc");
        }

        // The lists the contract tables give one element type, as "contract.field" per group.
        static readonly string[][] SharedElementTypes =
        {
            new[] { "SocketStruct210.1", "SocketStruct254.1" },
            new[] { "SocketStruct208.1", "SocketStruct093.9" },
            new[] { "SocketStruct217.1", "SocketStruct204.6" },
            new[] { "SocketStruct285.3", "SocketStruct286.1", "SocketStruct287.1" },
            new[] { "SocketStruct273.1", "SocketStruct120.10" },
            new[] { "SocketStruct288.1", "SocketStruct133.1" },
            new[] { "SocketStruct298.1", "StructActivityRewards.2" },
            new[] { "SocketStruct295.2", "SocketStruct297.1", "SocketStruct146.1" },
            new[] { "SocketStruct327.1", "SocketStruct327.2", "SocketStruct149.3" },
            new[] { "SocketStruct328.2", "SocketStruct172.14", "SocketStruct172.15" },
            new[] { "SocketStruct326.3", "SocketStruct204.5" },
            new[] { "S2CStructPvaiEnd.2", "StructPvaiLog.3" },
        };

        static Type ElementTypeOf(string field)
        {
            string[] parts = field.Split('.');
            PropertyInfo p = ContractFill.ProtocolProperties(ContractFill.ContractType(parts[0]))[int.Parse(parts[1]) - 1];
            return p.PropertyType.IsGenericType ? p.PropertyType.GetGenericArguments()[0] : p.PropertyType;
        }

        [Test]
        public void ListsOfOneElementTypeShareIt()
        {
            foreach (string[] group in SharedElementTypes)
            {
                Type first = ElementTypeOf(group[0]);
                foreach (string field in group.Skip(1))
                    Assert.AreEqual(first, ElementTypeOf(field), field + " as " + group[0]);
            }
        }

        static void Varint(Stream s, int value)
        {
            uint v = (uint)value;
            for (; v >= 0x80; v >>= 7)
                s.WriteByte((byte)(v | 0x80));
            s.WriteByte((byte)v);
        }
    }
}
