// The state pool and state setters, and the weight blending of sprite transforms.
using System.Collections.Generic;
using NUnit.Framework;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace SpriteAnimEngineTests
{
    // An owner recording what the states ask of it.
    public class RecordingOwner : ISpriteAnimationOwner
    {
        public readonly List<string> calls = new List<string>();
        public void AttachState(SpriteAnimationState state) { calls.Add("attach " + state.Name); }
        public void DetachState(SpriteAnimationState state) { calls.Add("detach " + state.Name); }
        public void RenameState(SpriteAnimationState state, string oldName, string newName) { calls.Add("rename " + newName); }
        public SpriteAnimationState FindState(string name) { return null; }
        public void StopState(SpriteAnimationState state) { calls.Add("stop " + state.Name); }
    }

    [TestFixture]
    public class StateAndBlendTests
    {
        static SpriteAnimationClip clip;

        [TestFixtureSetUp]
        public void LoadClip()
        {
            KitScripts.Load();
            clip = (SpriteAnimationClip)Resources.LoadByPath("sprites/walk");
        }

        static SpriteAnimationState State(int layer, float weight, int blendMode = 0, ISpriteAnimationOwner owner = null)
        {
            SpriteAnimationState state = SpriteAnimationState.TakeFromPool();
            state.InitializeFromClip(clip, owner ?? new RecordingOwner(), "s" + layer);
            state.Layer = layer;
            state.Weight = weight;
            state.blendMode = blendMode;
            return state;
        }

        [Test]
        public void PoolGrowsInBlocksOf32()
        {
            var taken = new List<SpriteAnimationState>();
            while (SpriteAnimationState.PoolCount > 0)
                taken.Add(SpriteAnimationState.TakeFromPool());
            taken.Add(SpriteAnimationState.TakeFromPool());
            Assert.AreEqual(31, SpriteAnimationState.PoolCount);
            for (int i = 0; i < 31; ++i)
                taken.Add(SpriteAnimationState.TakeFromPool());
            Assert.AreEqual(0, SpriteAnimationState.PoolCount);
            taken.Add(SpriteAnimationState.TakeFromPool());
            Assert.AreEqual(31, SpriteAnimationState.PoolCount);
            foreach (SpriteAnimationState state in taken)
                SpriteAnimationState.GiveBackToPool(state);
        }

        [Test]
        public void SettersOfTheState()
        {
            var owner = new RecordingOwner();
            SpriteAnimationState state = State(0, 1.0f, 0, owner);
            Assert.AreEqual(1.0f / clip.Length, state.NormalizedSpeed, 1e-6f);
            Assert.AreEqual(clip.wrapMode, state.wrapMode);
            state.Speed = 3.0f;
            state.time = 0.4f;
            state.NormalizedSpeed = 0.0f;
            Assert.AreEqual(0.0f, state.time);
            Assert.AreEqual(3.0f, state.Speed);
            state.NormalizedSpeed = 2.0f;
            Assert.AreEqual(clip.Length * 2.0f, state.Speed, 1e-6f);

            owner.calls.Clear();
            state.Paused = true;
            state.Enabled = false;
            Assert.IsEmpty(owner.calls);
            Assert.IsTrue(state.Paused);
            state.Enabled = true;
            Assert.AreEqual(new[] { "attach s0" }, owner.calls.ToArray());
            Assert.IsFalse(state.Paused);

            state.Weight = 0.2f;
            state.fadeStartWeight = 0.2f;
            state.fadeTargetWeight = 0.9f;
            state.fadeLength = 0.0f;
            state.fadeElapsed = 0.0f;
            state.fading = true;
            state.stopWhenFaded = true;
            state.FadeStep(0.0f);
            Assert.IsFalse(state.fading);
            Assert.AreEqual(0.9f, state.Weight);
            Assert.Contains("stop s0", owner.calls);
            SpriteAnimationState.GiveBackToPool(state);
            Assert.IsNull(state.Clip);
        }

        static float[] Blend(params SpriteAnimationState[] states)
        {
            var transform = new SpriteTransform();
            var links = new List<SpriteStateLink>();
            foreach (SpriteAnimationState state in states)
                links.Add(transform.AddStateLink(state, clip.components[0]));
            var weights = new float[links.Count];
            for (int i = 0; i < links.Count; ++i)
                weights[i] = links[i].weight;
            foreach (SpriteAnimationState state in states)
                SpriteAnimationState.GiveBackToPool(state);
            Assert.IsEmpty(transform.stateLinks);
            return weights;
        }

        [Test]
        public void WeightsBlendByLayer()
        {
            Assert.AreEqual(new[] { 1.0f }, Blend(State(0, 0.5f)));
            float[] two = Blend(State(2, 0.3f), State(1, 1.0f));
            Assert.AreEqual(0.3f, two[0], 1e-6f);
            Assert.AreEqual(0.7f, two[1], 1e-6f);
            float[] additive = Blend(State(1, 0.25f, 1), State(1, 1.0f));
            Assert.AreEqual(new[] { 0.25f, 1.0f }, additive);

            SpriteAnimationState disabled = State(3, 1.0f);
            disabled.ComponentFlags[clip.components[0].index + 1] = false;
            float[] withDisabled = Blend(disabled, State(3, 0.5f));
            Assert.AreEqual(0.0f, withDisabled[0]);
            Assert.AreEqual(1.0f, withDisabled[1], 1e-6f);
        }

        [Test]
        public void RemovingAMissingLinkOnlyReblends()
        {
            var transform = new SpriteTransform();
            SpriteAnimationState a = State(1, 0.5f), b = State(1, 0.5f);
            SpriteStateLink link = transform.AddStateLink(a, clip.components[0]);
            transform.RemoveStateLink(b, clip.components[0]);
            Assert.AreEqual(1, transform.stateLinks.Count);
            Assert.AreEqual(1.0f, link.weight);
            SpriteAnimationState.GiveBackToPool(a);
            SpriteAnimationState.GiveBackToPool(b);
        }

        [Test]
        public void LayersBeyond32MergeIntoTheLastGroup()
        {
            using (var log = new KitLog())
            {
                var transform = new SpriteTransform();
                var states = new List<SpriteAnimationState>();
                for (int layer = 33; layer > 0; --layer)
                {
                    states.Add(State(layer, 0.01f));
                    transform.AddStateLink(states[states.Count - 1], clip.components[0]);
                }
                Assert.AreEqual(SpriteTransform.MaxLayerGroups, SpriteTransform.GroupCount);
                Assert.AreEqual(2, SpriteTransform.Group(31).count);
                Assert.AreEqual(1, log.Count(SpriteAnimConstants.TooManyLayersMessage));
                float total = 0.0f;
                foreach (SpriteStateLink link in transform.stateLinks)
                    total += link.weight;
                Assert.AreEqual(0.33f, total, 1e-4f);
                foreach (SpriteAnimationState state in states)
                    SpriteAnimationState.GiveBackToPool(state);
            }
        }
    }
}
