using System.IO;
using System.Text;
using System.Xml;
using GameScripts.Config;
using GameScripts.GameState;
using NUnit.Framework;

namespace GameStateTests
{
    [TestFixture]
    public class XmlConfigTests
    {
        static XmlKeyedConfig Parse(string text)
        {
            var config = new XmlKeyedConfig();
            config.Parse(XmlConfigBase.ReadDocument(Encoding.UTF8.GetBytes(text)), "test document");
            return config;
        }

        [Test]
        public void EntriesAreKeyedTheLaterWinningAndOthersSkipped()
        {
            using (var scope = new TableSetScope())
            {
                XmlKeyedConfig config = Parse("<config><!-- a comment --><entry key=\"a\" v=\"1\"/>text<other key=\"o\"/>" +
                                              "<entry v=\"no key\"/><entry key=\"b\" v=\"2\"/><entry key=\"a\" v=\"3\"/></config>");
                CollectionAssert.AreEquivalent(new[] { "a", "b" }, config.Nodes.Keys);
                Assert.AreEqual("3", config.Nodes["a"].Attributes["v"].Value, "the later element wins");
                Assert.AreEqual(new[] { "An element 'entry' of test document has no attribute 'key' and is skipped" }, scope.logged);
                Assert.IsEmpty(Parse("<config><item key=\"a\"/></config>").Nodes);
            }
        }

        [Test]
        public void MalformedTextRaises()
        {
            using (var scope = new TableSetScope())
                foreach (string text in new[] { "<config><entry key=\"a\"></config>", "", "<config>" })
                    Assert.Throws<XmlException>(() => Parse(text), text);
        }

        [Test]
        public void AnExternalEntityIsRefusedAndItsFileNotRead()
        {
            string secret = Path.GetTempFileName();
            File.WriteAllText(secret, "secret-content");
            try
            {
                using (var scope = new TableSetScope())
                {
                    string text = "<?xml version=\"1.0\"?><!DOCTYPE config [<!ENTITY leak SYSTEM \"file://" + secret + "\">]>" +
                                  "<config><entry key=\"a\">&leak;</entry></config>";
                    Assert.Throws<XmlException>(() => Parse(text));
                }
            }
            finally
            {
                File.Delete(secret);
            }
        }
    }
}
