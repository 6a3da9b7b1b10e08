// The update manifest read from downloaded bytes: the good form, short, truncated, mutated and
// malformed bodies, a DTD with an external entity, foreign base addresses, and the comparisons.
using System.IO;
using System.Text;
using GameScripts.Config;
using NUnit.Framework;
using Tarnu.Tests.Support;

namespace GameDataTests
{
    [TestFixture]
    public class UpdateManifestTests
    {
        const string Host = "update.example.test";
        const string Declaration = "<?xml version=\"1.0\" encoding=\"utf-8\"?>";

        static byte[] Bytes(string text) { return Encoding.UTF8.GetBytes(text); }

        static string Element(string version = "c.1.5.0", string baseAddress = "https://" + Host + "/files/")
        {
            return "<manifest version=\"" + version + "\" note=\"New towers\" base=\"" + baseAddress + "\"/>";
        }

        static UpdateManifest Read(string text, out string error) { return UpdateManifest.Read(Bytes(text), Host, out error); }

        [Test]
        public void AManifestGivesItsVersionNoteAndBase()
        {
            string error;
            UpdateManifest manifest = Read(Declaration + Element(), out error);
            Assert.IsNull(error);
            Assert.AreEqual("1.5.0", manifest.GetVersion().ToString());
            Assert.AreEqual("New towers", manifest.GetNote());
            Assert.AreEqual("https://" + Host + "/files/", manifest.GetBaseAddress());
            Assert.AreEqual(0, manifest.GetEntries().Count);
            manifest.SetNote("other");
            Assert.AreEqual("other", manifest.GetNote());
        }

        [Test]
        public void EachNumberIsComparedAlone()
        {
            string error;
            UpdateManifest manifest = Read(Declaration + Element("c.1.5.0"), out error);
            VersionNumber local = VersionNumber.Parse("c.2.0.0");
            Assert.IsFalse(manifest.IsMajorBehind(local));
            Assert.IsTrue(manifest.IsMinorBehind(local));
            Assert.IsFalse(manifest.IsRevisionBehind(local));
            Assert.IsFalse(manifest.IsMajorBehind(VersionNumber.Parse("c.1.9.9")), "equal majors");
            Assert.IsTrue(manifest.IsMajorBehind(VersionNumber.Parse("1.2.3")), "a three-part local text is 0.0.0");
        }

        static readonly object[] Refused =
        {
            new object[] { "", "empty" },
            new object[] { Element(), "element" },
            new object[] { Declaration + "<manifest version=\"c.1.0.0\" note=\"n\"/>", "attributes" },
            new object[] { Declaration + "<manifest version=\"c.1.0", "well-formed" },
            new object[] { Declaration + Element("c.1.x.0"), "dotted number" },
            new object[] { Declaration + Element(baseAddress: "http://" + Host + "/"), "https" },
            new object[] { Declaration + Element(baseAddress: "https://elsewhere.test/"), "https" },
            new object[] { Declaration + Element(baseAddress: "https://" + Host + ".elsewhere.test/"), "https" },
            new object[] { Declaration + Element(baseAddress: "files/"), "https" },
        };

        [TestCaseSource("Refused")]
        public void ABadManifestIsAnErrorValue(string text, string reason)
        {
            string error;
            Assert.IsNull(Read(text, out error));
            StringAssert.Contains(reason, error);
        }

        [Test]
        public void AnOversizedOrUndecodableBodyIsRefused()
        {
            string error;
            Assert.IsNull(UpdateManifest.Read(new byte[UpdateManifest.MaxBodyBytes + 1], Host, out error));
            StringAssert.Contains("larger", error);
            Assert.IsNull(UpdateManifest.Read(new byte[] { 0x3C, 0xFF, 0xFE, 0x3E }, Host, out error));
            StringAssert.Contains("well-formed", error);
            Assert.IsNull(UpdateManifest.Read(null, Host, out error));
        }

        [Test]
        public void TruncatedAndMutatedManifestsGiveAManifestOrAnError()
        {
            byte[] good = Bytes(Declaration + Element());
            for (int length = 0; length < good.Length; length++)
            {
                string error;
                byte[] cut = new byte[length];
                System.Array.Copy(good, cut, length);
                Assert.IsNull(UpdateManifest.Read(cut, Host, out error), "cut at " + length);
                Assert.IsNotNull(error);
            }
            var loop = new MutationFuzzLoop(new[] { good }, new[] { Bytes("<!DOCTYPE"), Bytes("&v;"), Bytes("\""), Bytes(".") }, 90);
            loop.Run(2000, new System.Type[0], bytes =>
            {
                string error;
                UpdateManifest manifest = UpdateManifest.Read(bytes, Host, out error);
                Assert.AreNotEqual(manifest == null, error == null);
            });
        }

        [Test]
        public void ADocumentTypeWithAnExternalEntityIsRefusedUnread()
        {
            string secretFile = Path.GetTempFileName();
            File.WriteAllText(secretFile, "c.9.9.9");
            try
            {
                string text = Declaration + "<!DOCTYPE manifest [<!ENTITY v SYSTEM \"file://" + secretFile + "\">]>"
                              + "<manifest version=\"&v;\" note=\"n\" base=\"https://" + Host + "/\"/>";
                string error;
                Assert.IsNull(Read(text, out error));
                StringAssert.Contains("well-formed", error);
                StringAssert.DoesNotContain("9.9.9", error);
            }
            finally
            {
                File.Delete(secretFile);
            }
        }
    }
}
