// A synthetic two-state graph (idle and attack: minTime 0.2, not interruptible, fade 0.1) played by
// the game's sprite animation player on the real sprite kit with the sample figure's tiny clips
// (idle 0.5 s, attack 0.3 s, spark 0.2 s), driven by a stepped frame time of 0.125 s.
using System;
using System.Collections.Generic;
using GameScripts.Sprites;
using GameStateTests;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;

namespace AnimGraphTests
{
    [TestFixture]
    public class GraphPlayTests
    {
        const float Frame = 0.125f;
        const int Row = 7;

        GraphScene scene;
        AnimGraph graph;
        SpriteClipNode idle, attack;
        readonly List<string> calls = new List<string>();

        [SetUp]
        public void MakeGraph()
        {
            scene = new GraphScene();
            calls.Clear();
            // Row 7: the figure's clips; the attack's first effect lives for its clip's length, the
            // second until the attack completes. Row 8: an effect cell that is no effect id.
            GraphScene.UseTables(
                TableFixtures.Indexed(new[] { "id", "idle", "attack", "attackEffect1", "attackEffect2" },
                                      new object[] { Row, "figure/idle", " figure/attack ", 2101, 2102 },
                                      new object[] { 8, "figure/idle", "figure/attack", "oops" }),
                TableFixtures.Indexed(new[] { "id", "clip", "material", "duration", "offsetX", "offsetY", "node" },
                                      new object[] { 2101, "figure/spark", 0, 0.0f, 1.0f, 0.0f, "hand" },
                                      new object[] { 2102, "figure/spark", 1, -1.0f, 0.0f, 0.0f, "none" }));
            graph = new AnimGraph();
            idle = Node("idle");
            attack = Node("attack");
            foreach (string name in new[] { "attack", "strong" })
            {
                AnimGraphLink link = idle.GetOrAddLink(name);
                link.target = attack;
                link.minTime = 0.2f;
                link.interruptible = false;
                link.fadeTime = 0.1f;
            }
            attack.AddLink("idle", idle);
        }

        [TearDown]
        public void End() { scene.Dispose(); }

        SpriteClipNode Node(string key)
        {
            var node = new SpriteClipNode { keyColumn = key };
            graph.nodes.Add(node);
            return node;
        }

        SpriteAnimPlayer Start(int row = Row)
        {
            graph.BeforeSave();
            return scene.Player(graph, row);
        }

        Action Record(string what) { return () => calls.Add(what); }

        // Players find a definition's node by where an earlier lookup found it: a definition at
        // another place in another graph, or twice in one, must still give each player its own first.
        [Test]
        public void EachPlayerFindsItsOwnFirstNodeOfADefinition()
        {
            var other = new AnimGraph();
            other.nodes.Add(attack);
            var twice = new AnimGraph();
            twice.nodes.AddRange(new AnimGraphNode[] { idle, attack, attack });
            var players = new[] { new SpriteAnimPlayer(graph), new SpriteAnimPlayer(other), new SpriteAnimPlayer(twice) };
            for (int round = 0; round < 2; round++)
            {
                Assert.AreSame(players[0].nodes[1], players[0].FindNode(attack));
                Assert.AreSame(players[1].nodes[0], players[1].FindNode(attack));
                Assert.AreSame(players[2].nodes[1], players[2].FindNode(attack));
                Assert.AreSame(players[0].nodes[0], players[0].FindNode(idle));
                Assert.IsNull(players[1].FindNode(idle));
            }
        }

        [Test]
        public void AnEarlyEventIsDroppedALaterOneQueuedAndReplacedAndHandedOverAtTheEnd()
        {
            SpriteAnimPlayer player = Start();
            Assert.AreSame(idle, player.currentNode.definition);
            Assert.AreEqual(0.5f, player.currentNode.stateDuration, 1e-6f, "the idle clip's length");
            Assert.IsTrue(player.animation.IsPlaying("idle"));

            scene.Step(player, Frame);
            player.Play("attack", Record("early started"), null);
            Assert.AreEqual(AnimGraphConstants.NoEvent, player.currentNode.pendingEvent, "before minTime the event is lost");

            scene.Step(player, Frame);
            player.Play("attack", Record("attack started"), null);
            Assert.AreEqual("attack", player.currentNode.pendingEvent, "queued: the link may not cut idle short");
            player.Play("strong", Record("strong started"), Record("strong finished"));
            Assert.AreEqual("strong", player.currentNode.pendingEvent, "the later event replaces the queued one");
            Assert.AreSame(idle, player.currentNode.definition);

            scene.Step(player, Frame);
            Assert.AreSame(idle, player.currentNode.definition);
            scene.Step(player, Frame);
            Assert.AreSame(attack, player.currentNode.definition, "handed over when idle's time is up");
            Assert.AreEqual(0.1f, player.currentNode.crossFadeTime, 1e-6f);
            Assert.AreEqual("attack", player.currentNode.clipName, "the handover clip is the attack's own");
            Assert.IsTrue(player.animation.IsPlaying("attack"));
            Assert.AreEqual(0.3f, player.currentNode.stateDuration, 1e-6f);
            CollectionAssert.AreEqual(new[] { "strong started" }, calls);

            scene.Step(player, Frame, 2);
            CollectionAssert.AreEqual(new[] { "strong started" }, calls);
            scene.Step(player, Frame);
            CollectionAssert.AreEqual(new[] { "strong started", "strong finished" }, calls, "started before finished, each once");
            scene.Step(player, Frame, 2);
            Assert.AreEqual(2, calls.Count);
        }

        // The attack's clip plays once: a repeating attack restarts it at each end, with no finish
        // callback waiting.
        [Test]
        public void ARepeatingStateRestartsAClipThatPlaysOnceAtEachEnd()
        {
            attack.repeat = true;
            SpriteAnimPlayer player = Start();
            scene.Step(player, Frame, 3);
            player.Play("attack", Record("started"), null);
            scene.Step(player, Frame, 2);
            Assert.AreSame(attack, player.currentNode.definition, "handed over at idle's end");
            Assert.AreEqual(Frame, player.currentNode.timeInState, 1e-6f);
            scene.Step(player, Frame, 2);
            Assert.AreEqual(0.0f, player.currentNode.timeInState, "restarted past its 0.3 s");
            Assert.IsTrue(player.animation.IsPlaying("attack"));
            scene.Step(player, Frame, 3);
            Assert.AreEqual(0.0f, player.currentNode.timeInState, "and again");
            Assert.AreSame(attack, player.currentNode.definition);
            CollectionAssert.AreEqual(new[] { "started" }, calls);
        }

        [Test]
        public void AClipLessStateLastsItsMinimumDurationAndTheFinishDelay()
        {
            SpriteClipNode pause = Node("pause");
            pause.minDuration = 0.25f;
            pause.finishDelay = 0.125f;
            idle.AddLink("pause", pause);
            SpriteAnimPlayer player = Start();
            player.Play("pause", Record("started"), Record("finished"));
            Assert.AreSame(pause, player.currentNode.definition, "an interruptible link without minTime is taken at once");
            Assert.IsNull(player.currentNode.state);
            Assert.AreEqual(0.25f, player.currentNode.stateDuration);
            scene.Step(player, Frame, 2);
            CollectionAssert.AreEqual(new[] { "started" }, calls, "the time is up, the delay is not");
            scene.Step(player, Frame);
            CollectionAssert.AreEqual(new[] { "started", "finished" }, calls);
        }

        [Test]
        public void TintModeThreeReachesTheTintAtHalfTimeAndLeavesComponentsOfOneAlone()
        {
            idle.tintMode = 3;
            idle.tint = new Color(1.0f, 0.5f, 0.5f, 1.0f);
            SpriteAnimPlayer player = Start();
            SpriteRenderer renderer = player.renderer;
            renderer.color = new Color(0.8f, 1.0f, 1.0f, 0.9f);
            var expected = new[] { 0.75f, 0.5f, 0.75f };
            for (int i = 0; i < expected.Length; i++)
            {
                scene.Step(player, Frame);
                Assert.AreEqual(expected[i], renderer.color.g, 1e-5f, "green at " + (i + 1) * Frame + " s");
                Assert.AreEqual(expected[i], renderer.color.b, 1e-5f, "blue");
                Assert.AreEqual(0.8f, renderer.color.r, 1e-6f, "red of the tint is 1: untouched");
                Assert.AreEqual(0.9f, renderer.color.a, 1e-6f, "alpha of the tint is 1: untouched");
            }
            player.SetColorLocked(true);
            renderer.color = Color.White;
            scene.Step(player, Frame / 2);
            Assert.AreEqual(1.0f, renderer.color.g, "a locked colour is not tinted");
        }

        [Test]
        public void EffectSlotsArePooledAndExpire()
        {
            SpriteAnimPlayer player = Start();
            // Depths are 0 to 511: effects one and two steps in front of depth 10.
            player.renderer.depthOrder = 10;
            scene.Step(player, Frame, 2);
            player.Play("attack", null, null);
            scene.Step(player, Frame, 2);
            Assert.AreSame(attack, player.currentNode.definition);
            Assert.AreEqual(2, player.effects.Count);
            EffectSpriteSlot timed = player.currentNode.spawnedEffects[0], untilDone = player.currentNode.spawnedEffects[1];
            Assert.AreEqual(0.2f, timed.duration, 1e-6f, "duration 0 is the clip's length");
            Assert.AreEqual(-1.0f, untilDone.duration);
            Assert.AreEqual("hand", timed.nodeName);
            Assert.IsNull(untilDone.nodeName, "the none marker attaches to no node");
            Assert.AreEqual(9, timed.attachedRenderer.depthOrder);
            Assert.AreEqual(8, untilDone.attachedRenderer.depthOrder);
            CollectionAssert.Contains(player.attachments.attachments, timed, "a followed effect is attached");
            Assert.AreSame(SpriteAnimPlayer.effectMaterials.materialA, timed.attachedRenderer.template, "material 0 is material A");
            Assert.IsTrue(timed.gameObject.activeSelf && untilDone.gameObject.activeSelf);
            Assert.AreEqual(Frame, timed.elapsed, "spawned in this frame's node update, aged in its effect pass");

            scene.Step(player, Frame);
            Assert.IsFalse(timed.gameObject.activeSelf, "expired after its 0.2 s");
            CollectionAssert.DoesNotContain(player.attachments.attachments, timed);
            scene.Step(player, Frame, 3);
            Assert.IsTrue(untilDone.gameObject.activeSelf, "the attack completed but is still current");

            player.Play("idle", null, null);
            Assert.AreSame(idle, player.currentNode.definition);
            Assert.IsFalse(untilDone.gameObject.activeSelf, "leaving the completed node ends its -1 effects");

            scene.Step(player, Frame, 2);
            player.Play("attack", null, null);
            scene.Step(player, Frame, 2);
            Assert.AreSame(attack, player.currentNode.definition);
            Assert.AreEqual(2, player.effects.Count, "the slots are reused");
            CollectionAssert.AreEquivalent(new[] { timed, untilDone }, player.currentNode.spawnedEffects);
        }

        [Test]
        public void PlayWhileFrozenUnfreezesEvenWhenTheEventIsRefused()
        {
            SpriteAnimPlayer player = Start();
            player.Freeze(1.0f);
            Assert.IsTrue(player.IsFrozen());
            Assert.IsTrue(player.animation.GetState("idle").Paused);
            scene.Step(player, Frame, 2);
            Assert.AreEqual(0.0f, player.currentNode.timeInState, "no time passes while frozen");
            player.Play("unknown", Record("started"), null);
            Assert.IsFalse(player.IsFrozen());
            Assert.IsFalse(player.animation.GetState("idle").Paused);
            Assert.IsNull(player.lastEvent, "refused: nothing stored");
            player.Play(null, null, null);
            Assert.AreEqual(1, scene.Logged(AnimGraphConstants.NullEventMessage));
            CollectionAssert.IsEmpty(calls);
        }

        [Test]
        public void AnEventWhoseLinkIsNullIsKnownButLeadsNowhere()
        {
            SpriteAnimPlayer player = Start();
            idle.links["empty"] = null;
            scene.Step(player, Frame, 10);
            player.Play("empty", Record("started"), null);
            Assert.AreEqual("empty", player.lastEvent, "the node has the event");
            Assert.AreSame(idle, player.currentNode.definition);
            Assert.AreEqual(AnimGraphConstants.NoEvent, player.currentNode.pendingEvent, "nothing queued");
            player.currentNode.FollowLink("empty", true, null);
            Assert.AreSame(idle, player.currentNode.definition);
            CollectionAssert.IsEmpty(calls);
        }

        [Test]
        public void AFailedLinkLookupIsLoggedAndAnsweredFalse()
        {
            var orphan = new SpriteClipNodeRuntime(null);
            Assert.IsFalse(orphan.HasLink("attack"));
            Assert.AreEqual(1, scene.Logged(AnimGraphConstants.LinkLookupFailedText + "no definition" + AnimGraphConstants.LinkLookupEventText + "attack"));
            var bare = new SpriteClipNodeRuntime(new SpriteClipNode { links = null });
            Assert.IsFalse(bare.HasLink("attack"));
            Assert.AreEqual(1, scene.Logged("no link map"));
        }

        [Test]
        public void TheEffectSizeIsStoredOnlyOnceTheEffectListExists()
        {
            graph.BeforeSave();
            var player = new SpriteAnimPlayer(graph);
            player.SetEffectSize(3.0f);
            Assert.AreEqual(1.0f, player.GetEffectSize(), "no effect list yet: nothing stored");
            player.animation = scene.Figure("sized");
            player.Init(Row, false, null);
            player.SetEffectSize(2.0f);
            Assert.AreEqual(2.0f, player.GetEffectSize());
            scene.Step(player, Frame, 2);
            player.Play("attack", null, null);
            scene.Step(player, Frame, 2);
            Assert.AreEqual(2.0f, player.effects[0].attachedRenderer.uniformScale, "a spawned effect takes the size");
            player.SetEffectScale(-1.0f, 1.0f);
            Assert.AreEqual(new Vector2(-1.0f, 1.0f), player.effects[0].attachedRenderer.scale);
            Assert.IsTrue(player.effects[0].animation.interpolateFrames);
            player.DestroyEffects();
        }

        [Test]
        public void InitWithSimplePlaysTheFallbackClipAndLeavesNoCurrentNode()
        {
            graph.BeforeSave();
            var player = new SpriteAnimPlayer(graph) { animation = scene.Figure("simple") };
            player.Init(Row, true, null);
            Assert.IsNull(player.currentNode);
            Assert.IsTrue(player.animation.IsPlaying("idle"), "the fallback clip");
            player.Play("attack", Record("started"), null);
            scene.Step(player, Frame);
            Assert.IsNull(player.lastEvent);
            CollectionAssert.IsEmpty(calls);
        }

        [Test]
        public void AKeyListInitialisesOnlyTheListedNodes()
        {
            graph.BeforeSave();
            var player = new SpriteAnimPlayer(graph) { animation = scene.Figure("listed") };
            player.Init(Row, false, new[] { "attack" });
            Assert.AreSame(attack, player.currentNode.definition);
            Assert.IsNull(((SpriteClipNodeRuntime)player.FindNode(idle)).clipPath, "idle was not initialised");
            player.Play("idle", null, null);
            Assert.AreSame(idle, player.currentNode.definition, "a node left out plays without its clip");
            Assert.IsNull(player.currentNode.state);
        }

        [Test]
        public void NonPlayableCyclesAndMissingDefaultLinksEndWithALogLine()
        {
            AnimGraphNode first = new AnimGraphNode(), second = new AnimGraphNode(), dead = new AnimGraphNode();
            graph.nodes.AddRange(new[] { first, second, dead });
            first.AddLink(AnimGraphConstants.NoEvent, second);
            second.AddLink(AnimGraphConstants.NoEvent, first);
            idle.AddLink("loop", first);
            idle.AddLink("dead", dead);
            SpriteAnimPlayer player = Start();
            player.Play("loop", null, null);
            Assert.AreEqual(1, scene.Logged(AnimGraphConstants.LinkCycleMessage + "loop"));
            player.Play("dead", null, null);
            Assert.AreEqual(1, scene.Logged(AnimGraphConstants.LinkCycleMessage + "dead"));
            Assert.AreSame(idle, player.currentNode.definition, "the walk stopped; idle stays current");
        }

        [Test]
        public void APlainNodeIsPassedByItsDefaultLink()
        {
            var back = new AnimGraphNode();
            graph.nodes.Add(back);
            back.AddLink(AnimGraphConstants.NoEvent, idle);
            attack.RemoveLink("idle");
            attack.AddLink("idle", back);
            idle.links["attack"].interruptible = true;
            SpriteAnimPlayer player = Start();
            scene.Step(player, Frame, 2);
            player.Play("attack", null, null);
            Assert.AreSame(attack, player.currentNode.definition);
            player.Play("idle", null, null);
            Assert.AreSame(idle, player.currentNode.definition);
            Assert.IsTrue(player.animation.IsPlaying("idle"));
        }

        [Test]
        public void AnEffectCellThatIsNoEffectIdIsSkippedAndInitGoesOn()
        {
            SpriteAnimPlayer player = Start(8);
            Assert.AreEqual(1, scene.Logged(AnimGraphConstants.BadEffectCellMessage + "attackEffect1 of row 8"));
            Assert.AreSame(idle, player.currentNode.definition, "Init went on");
            CollectionAssert.IsEmpty(((SpriteClipNodeRuntime)player.FindNode(attack)).effectDefs);
            Assert.AreEqual("attack", ((SpriteClipNodeRuntime)player.FindNode(attack)).defaultClipName);
        }
    }
}
