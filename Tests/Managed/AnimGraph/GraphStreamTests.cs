// The graph's stored form: Store and Restore of a three-node graph, the scrambling, repeated
// restores of one loaded asset, refused types and unreadable streams, the cache, and the authoring
// operations on definitions.
using System;
using System.IO;
using System.Runtime.Serialization;
using System.Runtime.Serialization.Formatters.Binary;
using GameScripts.Sprites;
using NUnit.Framework;
using Tarnu.Tests.Support;
using TarnuEngine;

namespace AnimGraphTests
{
    // A serialisable type that no graph holds.
    [Serializable]
    public class ForeignRecord
    {
        public string text = "not a graph";
    }

    [TestFixture]
    public class GraphStreamTests
    {
        GraphScene scene;

        [SetUp]
        public void Begin() { scene = new GraphScene(); }

        [TearDown]
        public void End() { scene.Dispose(); }

        // idle (tinted, repeating, mode 2) --attack--> attack (whole frames, delays) --back--> plain back
        // --default--> idle.
        static AnimGraph ThreeNodes()
        {
            var graph = new AnimGraph();
            var idle = new SpriteClipNode { keyColumn = "idle", repeat = true, tintMode = 2, tint = new Color(0.25f, 0.5f, 0.75f, 1.0f) };
            var attack = new SpriteClipNode { keyColumn = "attack", fractionalFrames = false, minDuration = 0.4f, finishDelay = 0.1f, handoverClip = "attack" };
            var back = new AnimGraphNode { keyColumn = "back" };
            graph.nodes.AddRange(new AnimGraphNode[] { idle, attack, back });
            AnimGraphLink link = idle.GetOrAddLink("attack");
            link.target = attack;
            link.minTime = 0.2f;
            link.interruptible = false;
            link.fadeTime = 0.1f;
            link.rect = new Rect(1, 2, 3, 4);
            attack.AddLink("back", back);
            back.AddLink(AnimGraphConstants.NoEvent, idle);
            graph.eventNames.Add("attack");
            graph.BeforeSave();
            return graph;
        }

        AnimGraphAsset Stored(AnimGraph graph)
        {
            var asset = scene.Keep(ScriptableObject.CreateInstanceOfType<AnimGraphAsset>());
            asset.Store(graph);
            return asset;
        }

        static void AssertThreeNodes(AnimGraph restored)
        {
            Assert.IsNotNull(restored);
            Assert.AreEqual(3, restored.nodes.Count);
            CollectionAssert.AreEqual(new[] { AnimGraphConstants.NoEvent, "attack" }, restored.eventNames);
            var idle = (SpriteClipNode)restored.nodes[0];
            var attack = (SpriteClipNode)restored.nodes[1];
            AnimGraphNode back = restored.nodes[2];
            Assert.IsFalse(back.IsPlayable());
            Assert.AreEqual(new object[] { 0.25f, 0.5f, 0.75f, 1.0f, true, 2 },
                            new object[] { idle.tintRed, idle.tintGreen, idle.tintBlue, idle.tintAlpha, idle.repeat, idle.tintMode });
            Assert.AreEqual(new object[] { false, 0.4f, 0.1f, "attack", "attack" },
                            new object[] { attack.fractionalFrames, attack.minDuration, attack.finishDelay, attack.handoverClip, attack.keyColumn });
            AnimGraphLink link = idle.links["attack"];
            Assert.AreSame(attack, link.target, "links lead to the restored nodes");
            Assert.AreEqual(new object[] { 0.2f, false, 0.1f, 1.0f, 4.0f }, new object[] { link.minTime, link.interruptible, link.fadeTime, link.rectX, link.rectHeight });
            Assert.AreSame(back, attack.links["back"].target);
            Assert.AreSame(idle, back.links[AnimGraphConstants.NoEvent].target);
            Assert.AreEqual("back", back.GetKeyColumn());
        }

        [Test]
        public void StoreAndRestoreCarryNodesLinksTintsAndFlags()
        {
            AnimGraphAsset asset = Stored(ThreeNodes());
            AnimGraph restored = asset.Restore();
            AssertThreeNodes(restored);
            Assert.IsNull(restored.animation);
            restored.AfterLoad();
            Assert.AreEqual(new Color(0.25f, 0.5f, 0.75f, 1.0f), ((SpriteClipNode)restored.nodes[0]).tint, "AfterLoad rebuilds the working tint");
            Assert.AreEqual(new Rect(1, 2, 3, 4), restored.nodes[0].links["attack"].rect);
        }

        [Test]
        public void TwoRestoresOfOneAssetGiveEqualGraphs()
        {
            AnimGraphAsset asset = Stored(ThreeNodes());
            var stored = (byte[])asset.data.Clone();
            AnimGraph first = asset.Restore(), second = asset.Restore();
            AssertThreeNodes(first);
            AssertThreeNodes(second);
            Assert.AreNotSame(first, second);
            CollectionAssert.AreEqual(stored, asset.data, "the asset's bytes stay as stored");
        }

        [Test]
        public void TheScrambleIsItsOwnInverseAndLeavesAShortArrayAlone()
        {
            var data = new byte[] { 1, 2, 3, 4, 5, 6, 7 };
            AnimGraphStream.Scramble(data);
            CollectionAssert.AreEqual(new byte[] { 7, 6, 3, 4, 5, 2, 1 }, data, "7 / 3 = 2 bytes from each end");
            AnimGraphStream.Scramble(data);
            CollectionAssert.AreEqual(new byte[] { 1, 2, 3, 4, 5, 6, 7 }, data);
            var shorter = new byte[AnimGraphConstants.ScrambleDivisor - 1];
            shorter[0] = 9;
            AnimGraphStream.Scramble(shorter);
            CollectionAssert.AreEqual(new byte[] { 9, 0 }, shorter);

            byte[] plain;
            using (var stream = new MemoryStream())
            {
                new BinaryFormatter().Serialize(stream, ThreeNodes());
                plain = stream.ToArray();
            }
            byte[] stored = AnimGraphStream.Encode(ThreeNodes());
            CollectionAssert.AreNotEqual(plain, stored, "stored scrambled");
            AnimGraphStream.Scramble(stored);
            CollectionAssert.AreEqual(plain, stored);
        }

        [Test]
        public void AStreamNamingAnotherTypeIsRefused()
        {
            byte[] foreign;
            using (var stream = new MemoryStream())
            {
                new BinaryFormatter().Serialize(stream, new ForeignRecord());
                foreign = stream.ToArray();
            }
            AnimGraphStream.Scramble(foreign);
            var asset = scene.Keep(ScriptableObject.CreateInstanceOfType<AnimGraphAsset>());
            asset.name = "foreign";
            asset.data = foreign;
            Assert.IsNull(asset.Restore());
            Assert.AreEqual(1, scene.Logged(AnimGraphAsset.UnreadableMessage + "foreign: A " + AnimGraphStream.StreamName + " may not hold the type 'AnimGraphTests.ForeignRecord'"));
            asset.data = null;
            Assert.IsNull(asset.Restore());
            Assert.AreEqual(1, scene.Logged("holds no bytes"));
        }

        [Test]
        public void TruncatedAndCorruptedStreamsAreRefusedCleanly()
        {
            byte[] stored = AnimGraphStream.Encode(ThreeNodes());
            for (int length = 0; length < stored.Length; length++)
            {
                var cut = new byte[length];
                Array.Copy(stored, cut, length);
                Assert.Throws<SerializationException>(() => AnimGraphStream.Decode(cut), "cut after " + length + " bytes");
            }
            var loop = new MutationFuzzLoop(new[] { stored }, new[] { new byte[] { 0xff, 0xff, 0xff, 0x7f }, new byte[] { 0x10 }, new byte[] { 0x07 } }, 93);
            loop.Run(3000, new[] { typeof(SerializationException) }, bytes => AnimGraphStream.Decode(bytes));

            var asset = scene.Keep(ScriptableObject.CreateInstanceOfType<AnimGraphAsset>());
            asset.data = new byte[stored.Length / 2];
            Array.Copy(stored, asset.data, asset.data.Length);
            Assert.IsNull(asset.Restore(), "the asset answers null");
            Assert.AreEqual(1, scene.Logged(AnimGraphAsset.UnreadableMessage));
            Assert.AreEqual(1, scene.Logged("The " + AnimGraphStream.StreamName + " is unreadable"));
        }

        [Test]
        public void TwoPlayersOfOnePathShareOneRestoredGraph()
        {
            var cache = new AnimGraphCache();
            SpriteAnimPlayer first = cache.CreatePlayer("figure/graph"), second = cache.CreatePlayer("figure/graph");
            Assert.AreSame(first.graph, second.graph);
            Assert.AreEqual(1, cache.graphs.Count);
            Assert.AreEqual("figure/graph", first.graph.GetPath());
            Assert.AreNotSame(first.nodes[0], second.nodes[0], "each player has runtime nodes of its own");

            Assert.IsNull(cache.CreatePlayer("figure/idle"), "a clip is no graph");
            Assert.AreEqual(1, scene.Logged(AnimGraphCache.MissingGraphMessage + "figure/idle"));
            Assert.AreEqual(1, cache.graphs.Count);
            AnimGraph loaded = AnimGraph.Load("figure/graph");
            Assert.AreNotSame(first.graph, loaded, "Load does not cache");
            Assert.AreEqual(3, loaded.nodes.Count);
        }

        [Test]
        public void RemoveNodeLeavesLinksWithNoTarget()
        {
            AnimGraph graph = ThreeNodes();
            AnimGraphNode attack = graph.nodes[1];
            graph.RemoveNode(attack);
            Assert.AreEqual(2, graph.nodes.Count);
            Assert.IsTrue(graph.nodes[0].links.ContainsKey("attack"));
            Assert.IsNull(graph.nodes[0].links["attack"].target);
            graph.RemoveNodeAt(1);
            Assert.AreEqual(1, graph.nodes.Count);
        }

        [Test]
        public void DefinitionLinkOperations()
        {
            AnimGraph graph = AnimGraphStream.Decode(AnimGraphStream.Encode(ThreeNodes()));
            AnimGraphNode idle = graph.nodes[0];
            idle.AfterLoad();
            idle.AfterLoad();
            CollectionAssert.AreEqual(new[] { "attack", "attack" }, idle.linkNames, "AfterLoad twice appends the names again");

            var node = new AnimGraphNode();
            node.AddLink("a", null);
            node.AddLink("b", idle);
            node.AddLink("b", graph.nodes[1]);
            node.AddLink("c", idle);
            CollectionAssert.AreEqual(new[] { "b", "c" }, node.linkNames, "a null target or a known name adds nothing");
            Assert.AreSame(idle, node.links["b"].target);
            node.selectedLink = 0;
            node.RemoveSelectedLink();
            Assert.AreEqual(2, node.links.Count, "position 0 is not removed that way");
            node.selectedLink = 1;
            node.RemoveSelectedLink();
            CollectionAssert.AreEqual(new[] { "b" }, node.linkNames);
            Assert.AreEqual(-1, node.selectedLink);
            Assert.AreSame(node.links["b"], node.GetOrAddLink("b"));
            node.GetOrAddLink("d");
            node.selectedLink = 1;
            node.ClearSelectedTarget();
            Assert.IsNull(node.links["d"].target);
            Assert.AreSame(idle, node.links["b"].target);
            node.RemoveLink("b");
            CollectionAssert.AreEqual(new[] { "d" }, node.linkNames);
        }

        // Lookups go through a table of interned names: it must answer as the dictionary does, for
        // names built at run time, and after every kind of change made between lookups.
        [Test]
        public void FindLinkAnswersAsTheDictionaryThroughChanges()
        {
            AnimGraph graph = AnimGraphStream.Decode(AnimGraphStream.Encode(ThreeNodes()));
            AnimGraphNode idle = graph.nodes[0];
            AnimGraphLink link;
            string built = new string("attack".ToCharArray());
            Assert.AreNotSame("attack", built);
            Assert.IsTrue(idle.FindLink(built, out link), "a restored key found by a name built at run time");
            Assert.AreSame(idle.links["attack"], link);
            Assert.IsTrue(idle.FindLink("attack", out link));
            Assert.AreSame(idle.links["attack"], link);
            Assert.IsFalse(idle.FindLink("strong", out link));
            Assert.IsNull(link);

            idle.AddLink("strong", graph.nodes[1]);
            Assert.IsTrue(idle.FindLink("strong", out link), "added through the node");
            Assert.AreSame(graph.nodes[1], link.target);
            idle.RemoveLink("attack");
            Assert.IsFalse(idle.FindLink("attack", out link), "removed through the node");
            idle.links["empty"] = null;
            Assert.IsTrue(idle.FindLink("empty", out link), "a key added to the dictionary itself");
            Assert.IsNull(link);
            idle.links.Remove("strong");
            Assert.IsFalse(idle.FindLink("strong", out link), "a key removed from the dictionary itself");
            idle.links = null;
            Assert.IsFalse(idle.FindLink("empty", out link), "no dictionary, no link");
        }
    }
}
