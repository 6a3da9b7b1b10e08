using System;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using System.Linq;
using System.Text;
using NUnit.Framework;
using JsonKit;

namespace JsonKit.Tests
{
    /// <summary>Cross-checks reading and writing with python3's json module, an independent parser.</summary>
    [TestFixture]
    public class PythonPeerTests
    {
        static string FixtureDir
        {
            get
            {
                string root = Environment.GetEnvironmentVariable("TARNU_SOURCE_DIR");
                Assert.IsNotNull(root, "TARNU_SOURCE_DIR is not set");
                return Path.Combine(root, "Tests/Managed/JsonKit/Fixtures");
            }
        }

        static string[] Corpus()
        {
            string[] files = Directory.GetFiles(Path.Combine(FixtureDir, "peer"), "*.json");
            Array.Sort(files, StringComparer.Ordinal);
            Assert.That(files.Length, Is.GreaterThan(0));
            return files;
        }

        /// <summary>python's reading of each file, printed back by python as one line per file.</summary>
        static string[] PythonReads(IEnumerable<string> files)
        {
            string script = Path.Combine(FixtureDir, "json_peer.py");
            var info = new ProcessStartInfo("python3", "\"" + script + "\" " + string.Join(" ", files.Select(f => "\"" + f + "\"").ToArray()))
            {
                UseShellExecute = false,
                RedirectStandardOutput = true,
                RedirectStandardError = true,
            };
            using (Process process = Process.Start(info))
            {
                string output = process.StandardOutput.ReadToEnd();
                string errors = process.StandardError.ReadToEnd();
                process.WaitForExit();
                Assert.AreEqual(0, process.ExitCode, "python3 json failed: " + errors);
                return output.Split(new[] { '\n' }, StringSplitOptions.RemoveEmptyEntries);
            }
        }

        static void AssertSameTree(JsonValue expected, JsonValue actual, string path)
        {
            if (expected == null || actual == null)
            {
                Assert.AreEqual(expected == null, actual == null, path + ": null");
                return;
            }
            Assert.AreEqual(expected.GetKind(), actual.GetKind(), path + ": kind");
            switch (expected.GetKind())
            {
                case JsonKind.Array:
                    Assert.AreEqual(expected.Count, actual.Count, path + ": length");
                    for (int i = 0; i < expected.Count; i++)
                        AssertSameTree(expected[i], actual[i], path + "[" + i + "]");
                    break;
                case JsonKind.Object:
                    CollectionAssert.AreEqual(expected.Keys, actual.Keys, path + ": member names");
                    foreach (string key in expected.Keys)
                        AssertSameTree(expected[key], actual[key], path + "." + key);
                    break;
                case JsonKind.Double:
                    Assert.AreEqual(BitConverter.DoubleToInt64Bits(expected.GetDouble()), BitConverter.DoubleToInt64Bits(actual.GetDouble()),
                        path + ": " + expected.GetDouble().ToString("R") + " vs " + actual.GetDouble().ToString("R"));
                    break;
                default:
                    Assert.AreEqual(expected.ToJsonText(), actual.ToJsonText(), path);
                    break;
            }
        }

        [Test]
        public void OurReaderAgreesWithPython()
        {
            string[] files = Corpus();
            string[] python = PythonReads(files);
            Assert.AreEqual(files.Length, python.Length);
            for (int i = 0; i < files.Length; i++)
            {
                JsonValue ours = JsonTypeMapper.ImportValue(File.ReadAllText(files[i], Encoding.UTF8));
                AssertSameTree(JsonTypeMapper.ImportValue(python[i]), ours, Path.GetFileName(files[i]));
            }
        }

        [Test]
        public void PythonReadsOurWriterBack()
        {
            string dir = Path.Combine(Path.GetTempPath(), "jsonkit-peer-" + Process.GetCurrentProcess().Id);
            Directory.CreateDirectory(dir);
            try
            {
                var originals = new List<JsonValue>();
                var written = new List<string>();
                foreach (string file in Corpus())
                {
                    JsonValue tree = JsonTypeMapper.ImportValue(File.ReadAllText(file, Encoding.UTF8));
                    JsonWriter pretty = new JsonWriter { PrettyPrinting = true };
                    tree.WriteTo(pretty);
                    foreach (string text in new[] { tree.ToJsonText(), pretty.ToString() })
                    {
                        string path = Path.Combine(dir, written.Count + ".json");
                        File.WriteAllText(path, text, new UTF8Encoding(false));
                        written.Add(path);
                        originals.Add(tree);
                    }
                }
                string[] python = PythonReads(written);
                Assert.AreEqual(written.Count, python.Length);
                for (int i = 0; i < written.Count; i++)
                    AssertSameTree(originals[i], JsonTypeMapper.ImportValue(python[i]), "written " + i);
            }
            finally
            {
                Directory.Delete(dir, true);
            }
        }
    }
}
