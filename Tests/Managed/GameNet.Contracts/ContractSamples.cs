using System;
using System.IO;
using NUnit.Framework;
using ProtoWire;
using socket_struct;

namespace GameNet.Contracts.Tests
{
    // Text-format samples of the contracts the senders and handlers lean on, each with what ProtoWire
    // must read from protoc's encoding of it.
    public sealed class ContractSample
    {
        public string Message;
        public string Text;
        public Func<Stream, object> Reader;
        public Action<object> Check;

        public override string ToString() { return Message; }

        static ContractSample Of<T>(string text, Action<T> check)
        {
            return new ContractSample { Message = typeof(T).Name, Text = text, Reader = s => ProtoApi.Read<T>(s), Check = o => check((T)o) };
        }

        public object Read(byte[] data)
        {
            using (var stream = new MemoryStream(data))
                return Reader(stream);
        }

        public static readonly ContractSample[] All =
        {
            Of<SocketStruct013>(@"field1: 9000000000 field2: ""t\303\266ken"" field3: 77 field4: ""acct"" field5: ""dev"" field6: 3",
                c =>
                {
                    Assert.AreEqual(9000000000L, c.Field1);
                    Assert.AreEqual("t\u00f6ken", c.Field2);
                    Assert.AreEqual(77L, c.Field3);
                    Assert.AreEqual("acct", c.Field4);
                    Assert.AreEqual("dev", c.Field5);
                    Assert.AreEqual(3, c.Field6, "field 6 is the settings integer");
                }),
            Of<SocketStruct011>(@"field1: ""user"" field2: ""pw"" field6: 2 field7: -1",
                c =>
                {
                    Assert.AreEqual("user", c.Field1);
                    Assert.AreEqual("", c.Field3, "absent: the default");
                    Assert.AreEqual(-1, c.Field7);
                    Assert.AreEqual("", c.Field8);
                }),
            Of<SocketStruct204>(@"
                field1 { field1: 1 field19: -19 }
                field2 { field1: 424242 field2: ""hero"" field3: 1 field34 { field1: 1 field2: 7 field3: 3 field4: 424242 }
                         field42 { field1: 5 field2: 6 } }
                field3 { field1 { field1: 99 field2: 2 field3 { field1: 1 field2: 2 } } field1 { field1: 100 } }
                field4 { field1: ""roster"" }
                field5 { field1: 1 field2: 2 }
                field7 { field1: 31 field2: 21 field2: 22 }
                field10: 10 field11: 11
                field12 { field1: 4 field2: 5 }
                field22: ""notice""
                field23 { field1 { field1: 3 field2: 1 field2: 2 } }
                field24 { field1: 22 field1: 23 }
                field25: ""snap""",
                c =>
                {
                    Assert.AreEqual(-19L, c.Field1.Field19);
                    Assert.AreEqual(424242L, c.Field2.Field1);
                    Assert.AreEqual("hero", c.Field2.Field2);
                    Assert.AreEqual(7, c.Field2.Field34.Field2);
                    Assert.AreEqual(424242L, c.Field2.Field34.Field4);
                    Assert.AreEqual(6L, c.Field2.Field42[0].Field2);
                    Assert.AreEqual(2, c.Field3.Field1.Count);
                    Assert.AreEqual(99L, c.Field3.Field1[0].Field1);
                    Assert.AreEqual(2, c.Field3.Field1[0].Field2);
                    Assert.AreEqual(2L, c.Field3.Field1[0].Field3.Field2);
                    Assert.AreEqual("roster", c.Field4.Field1);
                    Assert.AreEqual(1, c.Field5.Count);
                    Assert.AreEqual(0, c.Field6.Count);
                    CollectionAssert.AreEqual(new[] { 21, 22 }, c.Field7.Field2);
                    Assert.IsNull(c.Field8, "an absent nested message stays null");
                    Assert.AreEqual(11, c.Field11);
                    Assert.AreEqual(4, c.Field12.Field1);
                    Assert.AreEqual(5, c.Field12.Field2);
                    Assert.AreEqual(new[] { 1, 2 }, c.Field23.Field1[0].Field2.ToArray());
                    Assert.AreEqual(new[] { 22, 23 }, c.Field24.Field1.ToArray());
                    Assert.AreEqual("notice", c.Field22);
                    Assert.AreEqual("snap", c.Field25);
                }),
            Of<SocketStruct009>(@"field1: 1 field6 { field1: 100 field2: 3 } field6 { field1: 101 field2: 4 } field10: 9",
                c =>
                {
                    Assert.AreEqual(2, c.Field6.Count);
                    Assert.AreEqual(101, c.Field6[1].Field1);
                    Assert.AreEqual(4, c.Field6[1].Field2);
                    Assert.AreEqual(9, c.Field10);
                }),
            Of<SocketStruct213>(@"field1: 77 field2: ""hello"" field3: ""Ann"" field4: 1 field5: 1700000000 field6: ""Bob"" field7: 3",
                c =>
                {
                    Assert.AreEqual(77L, c.Field1, "the sender");
                    Assert.AreEqual("hello", c.Field2);
                    Assert.AreEqual("Bob", c.Field6);
                    Assert.AreEqual(3, c.Field7, "the channel");
                }),
            Of<SocketStruct285>(@"field1: 5 field2: ""tok"" field3 { field1: 7 field2 { field1: 3 field2: ""East"" field3: ""h1:9000"" field5: 2 } } field4: ""a"" field5: ""b"" field6: ""c""",
                c =>
                {
                    Assert.AreEqual(5L, c.Field1);
                    Assert.AreEqual("tok", c.Field2);
                    Assert.AreEqual(7, c.Field3[0].Field1);
                    Assert.AreEqual("h1:9000", c.Field3[0].Field2[0].Field3, "a server of the group");
                    Assert.AreEqual("c", c.Field6);
                }),
            Of<SocketStruct293>(@"field1 { field1: 1 field2: 100 field3: 2 } field2: ""x"" field3: ""y"" field4: 4 field5 { field1: 8 field2: 9 } field6: 0.5",
                c =>
                {
                    Assert.AreEqual(100L, c.Field1[0].Field2);
                    Assert.AreEqual(8, c.Field5.Field1);
                    Assert.AreEqual(9, c.Field5.Field2);
                    Assert.AreEqual(0.5f, c.Field6);
                }),
            Of<SocketStruct001>("field1: -5", c => Assert.AreEqual(-5, c.Field1)),
            Of<SocketStruct159>(@"field1: -21007 field2: ""a"" field2: ""b""",
                c =>
                {
                    Assert.AreEqual(-21007, c.Field1, "the result code first");
                    Assert.AreEqual(new[] { "a", "b" }, c.Field2.ToArray(), "then its texts");
                }),
            Of<SocketStruct245>("field1: -123456789012 field2 { field1: 1.5 field2: -2.25 field3: 3 }",
                c =>
                {
                    Assert.AreEqual(-123456789012L, c.Field1);
                    Assert.AreEqual(new[] { 1.5f, -2.25f, 3f }, new[] { c.Field2.Field1, c.Field2.Field2, c.Field2.Field3 });
                }),
            Of<S2CUnionWarRecord>("field1: 31 field2 { field1: 2 field2: 5 }",
                c =>
                {
                    Assert.AreEqual(31, c.Field1, "the land battle id first");
                    Assert.AreEqual(new[] { 2L, 5L }, new[] { c.Field2.Field1, c.Field2.Field2 }, "then the land's new entry");
                }),
            Of<SocketStruct207>(@"field1 { field2 { field1: 900001 field2: ""hero"" } field17: 4 }",
                c =>
                {
                    Assert.AreEqual(900001L, c.Field1.Field2.Field1, "the enter-game message's first field is the snapshot");
                    Assert.AreEqual(4, c.Field1.Field17);
                }),
        };
    }
}
