using System;
using System.IO;
using System.Threading;
using NUnit.Framework;

namespace ContractGen.Tests
{
    [TestFixture]
    public class ContractGenTests
    {
        const string Schema = "syntax = \"proto2\";\npackage demo;\n// a comment\nmessage A {\n  optional int32 n = 1 [default = -1];\n"
            + "  repeated B items = 2;\n  optional string s = 3 [default = \"\"];\n  repeated int64 ids = 4 [packed = true];\n}\n"
            + "message B { optional int64 id = 1; }\n";

        [Test]
        public void ReadsTheSubsetTheSchemaUses()
        {
            ProtoSchema schema = ProtoSchemaReader.Read(Schema);
            Assert.AreEqual("demo", schema.Package);
            Assert.AreEqual(2, schema.Messages.Count);
            SchemaField items = schema.Messages[0].Fields[1];
            Assert.IsTrue(items.Repeated);
            Assert.AreEqual("B", items.Type);
            Assert.AreEqual(2, items.Tag);
            Assert.AreEqual("-1", schema.Messages[0].Fields[0].Default);
            Assert.AreEqual("\"\"", schema.Messages[0].Fields[2].Default);
            Assert.IsTrue(schema.Messages[0].Fields[3].Packed);
            Assert.IsFalse(items.Packed);
        }

        [TestCase("message A { optional C c = 1; }", "unknown type C")]
        [TestCase("message A { optional int32 a = 1; optional int32 b = 1; }", "used twice")]
        [TestCase("message A { optional int32 a = 0; }", "bad field number")]
        [TestCase("message A { required int32 a = 1; }", "optional or repeated")]
        [TestCase("message A { optional int32 a = 1 }", "expected ';'")]
        [TestCase("message A { optional int32 a = 1;", "end of file")]
        [TestCase("message A { optional int32 a = 1 [default = x]; }", "does not fit")]
        [TestCase("message A { repeated int32 a = 1 [default = 1]; }", "no default")]
        [TestCase("message A { optional int32 a = 1 [packed = true]; }", "only repeated numbers")]
        [TestCase("message A { repeated string a = 1 [packed = true]; }", "only repeated numbers")]
        [TestCase("message A { repeated int32 a = 1 [packed = yes]; }", "true or false")]
        [TestCase("message A { repeated int32 a = 1 [lazy = true]; }", "unknown field option")]
        [TestCase("message A { optional int32 a = 1 [default = 1 packed = true]; }", "expected ','")]
        [TestCase("message A {}\nmessage A {}", "declared twice")]
        [TestCase("syntax = \"proto3\";", "only proto2")]
        [TestCase("message A { optional string a = 1 [default = \"x]; }", "unterminated")]
        public void RejectsWhatItDoesNotRead(string text, string error)
        {
            var e = Assert.Throws<SchemaException>(() => ProtoSchemaReader.Read(text));
            StringAssert.Contains(error, e.Message);
            StringAssert.StartsWith("line ", e.Message);
        }

        [Test]
        public void RewritesTheOutputOnlyWhenItsTextChanges()
        {
            string directory = Path.Combine(Path.GetTempPath(), "contractgen-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(directory);
            try
            {
                string schema = Path.Combine(directory, "demo.proto"), output = Path.Combine(directory, "demo.cs");
                File.WriteAllText(schema, Schema);
                Assert.AreEqual(0, ContractGenMain.Main(new[] { schema, output }));
                string text = File.ReadAllText(output);
                StringAssert.Contains("public List<B> Items { get { return items; } }", text);
                StringAssert.Contains("[MemberDeclaration(4, Name = \"ids\", Packed = true)]", text);
                StringAssert.Contains("[GeneratedCodec(typeof(global::demo.WireCodecs.ACodec))]", text);
                DateTime written = File.GetLastWriteTimeUtc(output);

                Thread.Sleep(20);
                File.WriteAllText(schema, Schema + "// only a comment more\n");
                Assert.AreEqual(0, ContractGenMain.Main(new[] { schema, output }));
                Assert.AreEqual(written, File.GetLastWriteTimeUtc(output), "the same text is not written again");

                File.WriteAllText(schema, Schema.Replace("int64 id", "int32 id"));
                Assert.AreEqual(0, ContractGenMain.Main(new[] { schema, output }));
                StringAssert.Contains("public int Id", File.ReadAllText(output));

                File.WriteAllText(schema, "message {");
                string before = File.ReadAllText(output);
                Assert.AreEqual(1, ContractGenMain.Main(new[] { schema, output }), "a bad schema fails the build step");
                Assert.AreEqual(before, File.ReadAllText(output), "and leaves the last output alone");
            }
            finally
            {
                Directory.Delete(directory, true);
            }
        }
    }
}
