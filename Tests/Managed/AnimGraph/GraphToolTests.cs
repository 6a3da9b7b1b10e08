// The graph tool's reading of graph descriptions: the sample graph, and each refusal naming its line.
using AnimGraphTool;
using GameScripts.Sprites;
using NUnit.Framework;

namespace AnimGraphTests
{
    [TestFixture]
    public class GraphToolTests
    {
        [Test]
        public void TheSampleGraphIsRead()
        {
            AnimGraph graph = GraphDescription.Read(System.Environment.GetEnvironmentVariable("TARNU_SAMPLE_GRAPH"));
            Assert.AreEqual(3, graph.nodes.Count);
            CollectionAssert.AreEqual(new[] { AnimGraphConstants.NoEvent, "attack", "idle" }, graph.eventNames);
            var idle = (SpriteClipNode)graph.nodes[0];
            Assert.AreEqual(new object[] { 0.2f, false, 0.1f }, new object[] { idle.links["attack"].minTime, idle.links["attack"].interruptible, idle.links["attack"].fadeTime });
            Assert.AreEqual(1.0f, idle.tintRed, "the tint is stored white by default");
            Assert.IsFalse(graph.nodes[2].IsPlayable());
            Assert.AreSame(idle, graph.nodes[2].links[AnimGraphConstants.NoEvent].target);
        }

        [Test]
        public void FaultyDescriptionsAreRefusedNamingTheLine()
        {
            var cases = new[]
            {
                new { text = "", error = "g:1: the graph has no node" },
                new { text = "node a clip\n  key a\n", error = "g:1: the node has no 'end' (truncated)" },
                new { text = "nod a clip\nend", error = "g:1: expected 'node <name> clip|plain' or 'event <name>', found 'nod'" },
                new { text = "node a sprite\nend", error = "g:1: expected 'node <name> clip|plain'" },
                new { text = "node a clip\nend\nnode a plain\nend", error = "g:3: the node 'a' is described twice" },
                new { text = "node a plain\n  tint 1 1 1 1\nend", error = "g:2: a plain node takes only key, handover and link, not 'tint'" },
                new { text = "node a clip\n  tintMode 4\nend", error = "g:2: the tint mode must be 0, 1, 2 or 3" },
                new { text = "node a clip\n  minDuration x\nend", error = "g:2: 'x' is no number" },
                new { text = "node a clip\n  repeat yes\nend", error = "g:2: 'yes' is neither true nor false" },
                new { text = "node a clip\n  link go b\nend", error = "g:2: the link 'go' leads to the unknown node 'b'" },
                new { text = "node a clip\n  link go a\n  link go a\nend", error = "g:3: the node has two links 'go'" },
                new { text = "node a clip\n  link go a fade\nend", error = "g:2: a link option has no value" },
                new { text = "node a clip\n  link go a speed 2\nend", error = "g:2: unknown link option 'speed'" },
                new { text = "node a clip\n  colour red\nend", error = "g:2: unknown or incomplete node line 'colour'" },
            };
            foreach (var test in cases)
            {
                var refused = Assert.Throws<GraphDescriptionError>(() => GraphDescription.Parse("g", test.text), test.text);
                Assert.AreEqual(test.error, refused.Message);
            }
        }
    }
}
