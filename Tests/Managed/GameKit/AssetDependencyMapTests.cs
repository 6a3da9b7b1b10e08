using System.Collections.Generic;
using System.IO;
using System.Linq;
using System.Text;
using GameScripts.Assets;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;

namespace GameKitTests
{
    [TestFixture]
    public class AssetDependencyMapTests
    {
        readonly List<string> logged = new List<string>();

        [SetUp]
        public void Listen()
        {
            logged.Clear();
            Application.SetLogHandler((message, trace, type) => { if (type != LogType.Log) logged.Add(message); });
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        static string Tree(string entries) { return "<dependencies>" + entries + "</dependencies>"; }

        static AssetDependencyMap Loaded(string entries)
        {
            var map = new AssetDependencyMap();
            Assert.IsTrue(map.LoadXml(Tree(entries)));
            return map;
        }

        // A has B (a bundle) and G (a group of C and B again); D has a bundle E with children.
        const string Sample =
            "<entry name=\"A\" kind=\"group\">" +
            "  <entry name=\"B\" kind=\"bundle\"/>" +
            "  <!-- a comment between entries -->" +
            "  <entry name=\"G\" kind=\"group\"><entry name=\"C\" kind=\"bundle\"/><entry name=\"B\" kind=\"bundle\"/></entry>" +
            "</entry>" +
            "<entry name=\"A\" kind=\"group\"><entry name=\"Z\" kind=\"bundle\"/></entry>" +
            "<entry name=\"D\" kind=\"group\"><entry name=\"E\" kind=\"bundle\"><entry name=\"F\" kind=\"bundle\"/></entry></entry>";

        [Test]
        public void DependenciesAreTheBundlesBelowDepthFirstEachOnce()
        {
            AssetDependencyMap map = Loaded(Sample);
            CollectionAssert.AreEqual(new[] { "B", "C" }, map.GetDependencies("A"), "the repeated top-level A is skipped with its children");
            CollectionAssert.AreEqual(new[] { "E" }, map.GetDependencies("D"), "a bundle's own children are never reported");
            Assert.AreEqual(1, map.topLevel.children["D"].children["E"].children.Count, "but they are read");
            Assert.IsNull(map.GetDependencies("C"), "a name that is only a child");
            Assert.IsNull(map.GetDependencies("a"), "names compare exactly");
            Assert.IsNull(map.GetDependencies(null));
            Assert.AreNotSame(map.GetDependencies("A"), map.GetDependencies("A"), "a new list each time");
        }

        [Test]
        public void ASecondTextOnlyAddsNewNames()
        {
            AssetDependencyMap map = Loaded(Sample);
            Assert.IsTrue(map.LoadXml(Tree("<entry name=\"A\" kind=\"group\"/><entry name=\"H\" kind=\"group\"><entry name=\"C\" kind=\"bundle\"/></entry>")));
            CollectionAssert.AreEqual(new[] { "B", "C" }, map.GetDependencies("A"));
            CollectionAssert.AreEqual(new[] { "C" }, map.GetDependencies("H"));
            Assert.IsTrue(map.LoadXml("<other/>"), "a document without the tree reads nothing");
            Assert.AreEqual(3, map.topLevel.children.Count);
        }

        [TestCase("<dependencies><entry name=\"A\">", "not well-formed")]
        [TestCase("<?xml version=\"1.0\"?><!DOCTYPE dependencies [<!ENTITY x \"B\">]><dependencies><entry name=\"&x;\" kind=\"bundle\"/></dependencies>", "a DTD")]
        [TestCase("<?xml version=\"1.0\"?><!DOCTYPE dependencies SYSTEM \"file:///etc/hostname\"><dependencies/>", "an external DTD")]
        public void TextThatIsNotSafeXmlIsLoggedAndReadsNothing(string text, string what)
        {
            var map = new AssetDependencyMap();
            Assert.IsFalse(map.LoadXml(text), what);
            CollectionAssert.IsEmpty(map.topLevel.children);
            Assert.AreEqual(1, logged.Count(line => line.StartsWith("The dependency tree is not read: ")), what);
        }

        [Test]
        public void EntriesDeeperThanTheLimitAreSkipped()
        {
            var text = new StringBuilder();
            int depth = AssetDependencyMap.MaxDepth + 20;
            for (int i = 0; i < depth; i++)
                text.Append("<entry name=\"n" + i + "\" kind=\"group\">");
            text.Append("<entry name=\"leaf\" kind=\"bundle\"/>");
            for (int i = 0; i < depth; i++)
                text.Append("</entry>");
            AssetDependencyMap map = Loaded(text.ToString());
            CollectionAssert.IsEmpty(map.GetDependencies("n0"));
            Assert.AreEqual(1, logged.Count(line => line.StartsWith("The dependency tree is deeper than")));
        }

        [Test]
        public void DependentsAndLinkedBundlesFollowSharedChildren()
        {
            AssetDependencyMap map = Loaded(
                "<entry name=\"P\" kind=\"group\"><entry name=\"x\" kind=\"bundle\"/></entry>" +
                "<entry name=\"Q\" kind=\"group\"><entry name=\"x\" kind=\"bundle\"/><entry name=\"y\" kind=\"bundle\"/></entry>" +
                "<entry name=\"R\" kind=\"group\"><entry name=\"y\" kind=\"bundle\"/></entry>" +
                "<entry name=\"S\" kind=\"group\"><entry name=\"z\" kind=\"bundle\"/></entry>");
            CollectionAssert.AreEqual(new[] { "P", "Q", "Q", "R" }, map.FindDirectDependents(new List<string> { "x", "y" }));
            Assert.IsNull(map.FindDirectDependents(new List<string>()));
            Assert.IsNull(map.FindDirectDependents(null));
            CollectionAssert.AreEqual(new[] { "P", "x", "Q", "y", "R" }, map.FindLinked("P"));
            CollectionAssert.AreEqual(new[] { "unknown" }, map.FindLinked("unknown"));
        }

        [Test]
        public void MutatedTreesAreReadOrRefusedWithoutThrowing()
        {
            var loop = new MutationFuzzLoop(new[] { MutationFuzzLoop.Utf8(Tree(Sample)) },
                new[] { "<entry name=\"", "kind=\"bundle\"", "</entry>", "<!DOCTYPE d [<!ENTITY x \"y\">]>", "&x;", "<![CDATA[" }.Select(MutationFuzzLoop.Utf8), 228);
            loop.Run(2000, new System.Type[0], bytes =>
            {
                var map = new AssetDependencyMap();
                map.LoadXml(Encoding.UTF8.GetString(bytes));
                foreach (string name in map.topLevel.childOrder)
                    Assert.IsNotNull(map.GetDependencies(name));
            });
        }

        [Test]
        public void SaveXmlWritesTheTreeAndEmptiesTheMap()
        {
            AssetDependencyMap map = Loaded(Sample);
            File.Delete(AssetDependencyMap.SavePath);
            map.SaveXml();
            CollectionAssert.IsEmpty(map.topLevel.children);
            string saved = File.ReadAllText(AssetDependencyMap.SavePath);
            StringAssert.StartsWith("<?xml", saved);
            StringAssert.Contains("<entry kind=\"group\" name=\"A\">", saved, "top-level entries carry their kind first");
            StringAssert.Contains("<entry name=\"C\" kind=\"bundle\" />", saved, "nested ones their name first");
            Assert.IsTrue(map.LoadXml(saved));
            CollectionAssert.AreEqual(new[] { "B", "C" }, map.GetDependencies("A"));
            CollectionAssert.AreEqual(new[] { "E" }, map.GetDependencies("D"));
            Directory.Delete(Path.GetDirectoryName(AssetDependencyMap.SavePath), true);
        }
    }
}
