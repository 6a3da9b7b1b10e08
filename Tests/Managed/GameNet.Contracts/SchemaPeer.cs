using System;
using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using NUnit.Framework;
using ProtoWire;

namespace GameNet.Contracts.Tests
{
    // protoc's own reading of the contract schema (its descriptor set, decoded with ProtoWire), and
    // text-format encoding and decoding of the schema's messages by protoc.
    static class SchemaPeer
    {
        public const string Package = "socket_struct";

        static string SchemaDirectory
        {
            get
            {
                string root = Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR");
                Assert.IsNotNull(root, "TARNU_SOURCE_DIR is not set");
                return Path.Combine(root, "Managed/GameScripts.FirstPass/Net/Schema");
            }
        }

        static string SchemaArguments
        {
            get { return "-I" + SchemaDirectory + " " + Path.Combine(SchemaDirectory, "socket_struct.proto"); }
        }

        public const string AllMessages = "AllMessages";

        // protoc on a schema of one message, AllMessages, whose field k holds the schema's k-th message.
        static byte[] RunOnAllMessages(string mode, byte[] input)
        {
            string directory = Path.Combine(Path.GetTempPath(), "contract-sweep-" + Guid.NewGuid().ToString("N"));
            Directory.CreateDirectory(directory);
            try
            {
                var text = new StringBuilder("syntax = \"proto2\";\nimport \"socket_struct.proto\";\nmessage " + AllMessages + " {\n");
                for (int k = 0; k < Messages.Count; k++)
                    text.Append("  optional " + Package + "." + Messages[k].Name + " m" + (k + 1) + " = " + (k + 1) + ";\n");
                File.WriteAllText(Path.Combine(directory, "all.proto"), text.Append("}\n").ToString());
                return ProtocProcess.Run(mode + "=" + AllMessages + " -I" + SchemaDirectory + " -I" + directory + " "
                    + Path.Combine(directory, "all.proto"), input);
            }
            finally
            {
                Directory.Delete(directory, true);
            }
        }

        public static string DecodeAll(byte[] data) { return Encoding.UTF8.GetString(RunOnAllMessages("--decode", data)); }

        public static byte[] EncodeAll(string text) { return RunOnAllMessages("--encode", Encoding.UTF8.GetBytes(text)); }

        static List<MessageDescriptor> messages;

        // The schema's messages in file order, as protoc parsed them.
        public static List<MessageDescriptor> Messages
        {
            get
            {
                if (messages == null)
                {
                    string file = Path.GetTempFileName();
                    try
                    {
                        ProtocProcess.Run("--descriptor_set_out=" + file + " " + SchemaArguments, new byte[0]);
                        using (var stream = File.OpenRead(file))
                            messages = ProtoApi.Read<FileDescriptorSet>(stream).Files.Single().Messages;
                    }
                    finally
                    {
                        File.Delete(file);
                    }
                }
                return messages;
            }
        }

        public static byte[] Encode(string message, string text)
        {
            return ProtocProcess.Run("--encode=" + Package + "." + message + " " + SchemaArguments, Encoding.UTF8.GetBytes(text));
        }

        public static string Decode(string message, byte[] data)
        {
            return Encoding.UTF8.GetString(ProtocProcess.Run("--decode=" + Package + "." + message + " " + SchemaArguments, data))
                .Replace("\r", "");
        }
    }

    // The parts of protoc's descriptor messages that the tests read.
    [ContractDeclaration]
    sealed class FileDescriptorSet
    {
        [MemberDeclaration(1)] public List<FileDescriptor> Files { get; } = new List<FileDescriptor>();
    }

    [ContractDeclaration]
    sealed class FileDescriptor
    {
        [MemberDeclaration(2)] public string Package { get; set; }
        [MemberDeclaration(4)] public List<MessageDescriptor> Messages { get; } = new List<MessageDescriptor>();
    }

    [ContractDeclaration]
    sealed class MessageDescriptor
    {
        [MemberDeclaration(1)] public string Name { get; set; }
        [MemberDeclaration(2)] public List<FieldDescriptor> Fields { get; } = new List<FieldDescriptor>();
    }

    [ContractDeclaration]
    sealed class FieldDescriptor
    {
        public const int Repeated = 3;
        public const int DoubleType = 1, FloatType = 2, Int64Type = 3, Int32Type = 5, BoolType = 8, StringType = 9,
            MessageType = 11, BytesType = 12;

        [MemberDeclaration(1)] public string Name { get; set; }
        [MemberDeclaration(3)] public int Number { get; set; }
        [MemberDeclaration(4)] public int Label { get; set; }
        [MemberDeclaration(5)] public int Type { get; set; }
        [MemberDeclaration(6)] public string TypeName { get; set; }
        [MemberDeclaration(7)] public string DefaultValue { get; set; }
    }
}
