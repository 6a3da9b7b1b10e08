using System;
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Linq;
using NUnit.Framework;
using ProtoWire;
using ProtoWire.Meta;

namespace ProtoWire.Tests
{
    static class Bytes
    {
        /// <summary>Bytes from space-separated hex pairs, "08 96 01".</summary>
        public static byte[] Hex(string text)
        {
            return text.Split(new[] { ' ' }, StringSplitOptions.RemoveEmptyEntries)
                .Select(pair => byte.Parse(pair, NumberStyles.HexNumber, CultureInfo.InvariantCulture)).ToArray();
        }

        public static string ToHex(byte[] data)
        {
            return string.Join(" ", data.Select(b => b.ToString("X2", CultureInfo.InvariantCulture)).ToArray());
        }

        /// <summary>Everything a writer produced for the given steps, after Close.</summary>
        public static byte[] Written(Action<WireWriter> steps, ContractModel model = null)
        {
            using (MemoryStream stream = new MemoryStream())
            {
                using (WireWriter writer = new WireWriter(stream, model, null))
                {
                    steps(writer);
                    writer.Close();
                }
                return stream.ToArray();
            }
        }

        public static T Read<T>(byte[] data, Func<WireReader, T> steps, ContractModel model = null)
        {
            using (WireReader reader = new WireReader(new MemoryStream(data), model, null))
                return steps(reader);
        }

        /// <summary>A reader positioned on the first field of data.</summary>
        public static T ReadField<T>(byte[] data, Func<WireReader, T> decode, ContractModel model = null)
        {
            return Read(data, reader =>
            {
                Assert.That(reader.NextField(), Is.GreaterThan(0));
                return decode(reader);
            }, model);
        }
    }

    /// <summary>A stream over bytes that fails the test if a reader asks for more than limit bytes.</summary>
    sealed class CountingStream : Stream
    {
        readonly byte[] data;
        readonly int limit;
        readonly bool seekable;
        int position;

        public CountingStream(byte[] data, int limit, bool seekable = false)
        {
            this.data = data;
            this.limit = limit;
            this.seekable = seekable;
        }

        public int Requested { get; private set; }

        public override int Read(byte[] buffer, int offset, int count)
        {
            Requested += count;
            Assert.That(Requested, Is.LessThanOrEqualTo(limit), "the reader asked beyond its limit");
            int n = Math.Min(count, data.Length - position);
            Array.Copy(data, position, buffer, offset, n);
            position += n;
            return n;
        }

        public override bool CanRead { get { return true; } }
        public override bool CanSeek { get { return seekable; } }
        public override bool CanWrite { get { return false; } }
        public override long Length { get { if (!seekable) throw new NotSupportedException(); return data.Length; } }
        public override long Position
        {
            get { if (!seekable) throw new NotSupportedException(); return position; }
            set { throw new NotSupportedException(); }
        }
        public override long Seek(long offset, SeekOrigin origin)
        {
            if (!seekable || origin != SeekOrigin.Current) throw new NotSupportedException();
            position += (int)offset;
            return position;
        }
        public override void Flush() { }
        public override void SetLength(long value) { throw new NotSupportedException(); }
        public override void Write(byte[] buffer, int offset, int count) { throw new NotSupportedException(); }
    }

    /// <summary>Point: 1 X (int32), 2 Name (string), 3 Child (Point), 4 Tags (repeated string). Also extensible.</summary>
    sealed class Point : IExtensibleMessage
    {
        public int X;
        public string Name;
        public Point Child;
        public List<string> Tags = new List<string>();
        IExtensionData extension;

        public IExtensionData GetExtensionObject(bool createIfMissing)
        {
            return ProtoExtensionHelper.GetOrCreateExtension(ref extension, createIfMissing);
        }
    }

    /// <summary>
    /// A model with one hand-written contract (Point, key 0), standing in for the contract layer: it
    /// keeps unknown fields and writes them back after the known ones.
    /// </summary>
    sealed class PointModel : ContractModel
    {
        protected override int ContractKeyOf(Type type) { return type == typeof(Point) ? 0 : -1; }

        protected internal override void WriteByKey(int key, object value, WireWriter writer)
        {
            if (key != 0)
                throw new ArgumentOutOfRangeException("key");
            Point p = (Point)value;
            if (p.X != 0)
            {
                WireWriter.BeginField(1, WireType.Varint, writer);
                WireWriter.EncodeInt32(p.X, writer);
            }
            if (p.Name != null)
            {
                WireWriter.BeginField(2, WireType.LengthDelimited, writer);
                WireWriter.EncodeString(p.Name, writer);
            }
            if (p.Child != null)
            {
                WireWriter.BeginField(3, WireType.LengthDelimited, writer);
                WireWriter.WriteObjectByKey(p.Child, 0, writer);
            }
            foreach (string tag in p.Tags)
            {
                WireWriter.BeginField(4, WireType.LengthDelimited, writer);
                WireWriter.EncodeString(tag, writer);
            }
            WireWriter.CopyExtensionData(p, writer);
        }

        protected internal override object ReadByKey(int key, object value, WireReader reader)
        {
            if (key != 0)
                throw new ArgumentOutOfRangeException("key");
            Point p = (Point)value ?? new Point();
            WireReader.NoteNewObject(p, reader);
            int field;
            while ((field = reader.NextField()) > 0)
            {
                switch (field)
                {
                    case 1: p.X = reader.DecodeInt32(); break;
                    case 2: p.Name = reader.DecodeString(); break;
                    case 3: p.Child = (Point)WireReader.ReadObjectByKey(p.Child, 0, reader); break;
                    case 4: p.Tags.Add(reader.DecodeString()); break;
                    default: reader.CopyFieldToExtension(p); break;
                }
            }
            return p;
        }
    }

    /// <summary>Runs protoc, the independent peer implementation of the encoding.</summary>
    static class Protoc
    {
        public static string FixtureDirectory
        {
            get
            {
                string root = Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR");
                Assert.IsNotNull(root, "TARNU_SOURCE_DIR is not set");
                return Path.Combine(root, "Tests/Managed/ProtoWire/Fixtures");
            }
        }

        public static byte[] Run(string arguments, byte[] input)
        {
            var info = new System.Diagnostics.ProcessStartInfo("protoc", arguments)
            {
                UseShellExecute = false,
                RedirectStandardInput = true,
                RedirectStandardOutput = true,
                RedirectStandardError = true,
                WorkingDirectory = FixtureDirectory,
            };
            using (var process = System.Diagnostics.Process.Start(info))
            {
                var error = process.StandardError.ReadToEndAsync();
                var output = new MemoryStream();
                var copy = process.StandardOutput.BaseStream.CopyToAsync(output);
                process.StandardInput.BaseStream.Write(input, 0, input.Length);
                process.StandardInput.Close();
                copy.Wait();
                process.WaitForExit();
                Assert.AreEqual(0, process.ExitCode, "protoc " + arguments + ": " + error.Result);
                return output.ToArray();
            }
        }

        public static string DecodeRaw(byte[] message)
        {
            return System.Text.Encoding.UTF8.GetString(Run("--decode_raw", message)).Replace("\r", "");
        }

        /// <summary>protoc's text of a message of the given type.</summary>
        public static string Decode(string messageType, byte[] message)
        {
            return System.Text.Encoding.UTF8.GetString(Run("--decode=" + messageType + " peer.proto", message)).Replace("\r", "");
        }

        public static byte[] Encode(string messageType, string text)
        {
            return Run("--encode=" + messageType + " peer.proto", System.Text.Encoding.UTF8.GetBytes(text));
        }
    }
}
