// The graph's older player interface: the node definitions played by the graph itself, over the
// same runtime code as the game's player.
using System.Collections.Generic;
using GameScripts.Sprites;
using NUnit.Framework;
using SpriteAnim;

namespace AnimGraphTests
{
    [TestFixture]
    public class OlderInterfaceTests
    {
        [Test]
        public void TheGraphPlaysItsOwnDefinitions()
        {
            using (var scene = new GraphScene())
            {
                AnimGraph graph = AnimGraph.Load("figure/graph");
                graph.animation = scene.Figure("older");
                graph.Init(1, false, null);
                var idle = (SpriteClipNode)graph.nodes[0];
                Assert.AreSame(idle, graph.currentNode);
                Assert.IsTrue(graph.animation.IsPlaying("idle"));
                Assert.AreEqual(0.5f, graph.GetCurrentStateDuration(), 1e-6f);
                var calls = new List<string>();
                scene.DeltaTime = 0.125f;
                graph.Update();
                graph.Play("attack", () => calls.Add("started"), () => calls.Add("finished"));
                Assert.AreSame(idle, graph.currentNode, "before minTime the event is lost");
                graph.Update();
                graph.Play("attack", () => calls.Add("started"), () => calls.Add("finished"));
                graph.Update();
                graph.Update();
                Assert.AreSame(graph.nodes[1], graph.currentNode, "handed over at idle's end");
                Assert.IsTrue(graph.animation.IsPlaying("attack"));
                // The older interface reads the first effect column for all three depths.
                Assert.AreEqual(3, graph.effects.Count);
                for (int i = 0; i < 3; i++)
                    graph.Update();
                CollectionAssert.AreEqual(new[] { "started", "finished" }, calls);

                graph.Freeze(1.0f);
                Assert.IsTrue(graph.IsFrozen());
                graph.Play("idle", null, null);
                Assert.IsFalse(graph.IsFrozen());
                Assert.AreSame(idle, graph.currentNode, "through the plain node by its default link");
                graph.SetColor(0.5f, 0.25f, 1.0f, 1.0f);
                graph.SetAlpha(0.5f);
                Assert.AreEqual(new TarnuEngine.Color(0.5f, 0.25f, 1.0f, 0.5f), graph.renderer.color);
                graph.SetEffectSize(2.0f);
                Assert.AreEqual(2.0f, graph.GetEffectSize());
                graph.DestroyEffects();
            }
        }
    }
}
