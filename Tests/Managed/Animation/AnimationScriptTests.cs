// TarnuEngine.Animation, AnimationState, AnimationClip and Animator.StringToHash from scripts:
// playing states by name, the state handles and their enumeration, the culling accessors, clip
// curves sampled onto a game object, the animator info records and the name hash.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace AnimationTests
{
    [TestFixture]
    public class AnimationScriptTests
    {
        [Test]
        public void AComponentWithoutClipsHasNoStates()
        {
            var animation = (Animation)new GameObject("animated").AddComponent("Animation");
            Assert.AreEqual(0, animation.GetClipCount());
            Assert.IsFalse(animation.isPlaying);
            Assert.IsNull(animation.StateByName("walk"));
            Assert.IsNull(animation.ClipByName("walk"));
            Assert.IsTrue(animation.Play("walk"), "Play answers true also without a state");
            Assert.IsFalse(animation.IsPlaying("walk"));
            int visited = 0;
            foreach (object state in animation)
                visited++;
            Assert.AreEqual(0, visited);
            var enumerator = animation.GetEnumerator();
            var ex = Assert.Throws<TarnuException>(() => { object current = enumerator.Current; });
            Assert.AreEqual("Animation State out of bounds!", ex.Message);
            Assert.IsFalse(animation.Play(), "no default clip");
        }

        [Test]
        public void CullingAccessorsFollowTheCullingType()
        {
            var animation = (Animation)new GameObject("culled").AddComponent("Animation");
            Assert.AreEqual(0, animation.cullingType);
            animation.animateOnlyIfVisible = true;
            Assert.AreEqual(1, animation.cullingType);
            Assert.IsTrue(animation.animateOnlyIfVisible);
            Assert.AreEqual(new Vector3(0, 0, 0), animation.LocalBoundsGetter().CentreGetter(), "type 1 has no box");
            animation.LocalBoundsSetter(new Bounds(new Vector3(1, 2, 3), new Vector3(2, 2, 2)));
            Assert.AreEqual(3, animation.cullingType);
            Assert.AreEqual(new Vector3(1, 2, 3), animation.LocalBoundsGetter().CentreGetter());
            animation.animateOnlyIfVisible = false;
            Assert.AreEqual(0, animation.cullingType);
            Assert.AreEqual(new Vector3(0, 0, 0), animation.LocalBoundsGetter().CentreGetter());
            animation.wrapMode = 2;
            Assert.AreEqual(2, animation.wrapMode);
            animation.animatePhysics = true;
            Assert.IsTrue(animation.animatePhysics);
        }

        [Test]
        public void StatesAreHandlesThatEnumerateAndDieWithTheirState()
        {
            var animation = (Animation)new GameObject("walker").AddComponent("Animation");
            var clip = new AnimationClip();
            Assert.AreEqual(1.0f, clip.length, "an empty clip lasts one second");
            animation.AddClip(clip, "walk");
            animation.AddClip(clip, "run");
            Assert.AreEqual(2, animation.GetClipCount());

            AnimationState walk = animation.StateByName("walk");
            Assert.IsTrue(walk == animation.StateByName("walk"));
            Assert.AreEqual(walk.GetHashCode(), animation.StateByName("walk").GetHashCode());
            Assert.AreEqual("walk", walk.name);
            Assert.AreEqual(1.0f, walk.length);
            walk.speed = 2.0f;
            walk.time = 0.5f;
            Assert.AreEqual(2.0f, walk.speed);
            Assert.AreEqual(0.5f, walk.time);
            Assert.IsNotNull(animation.ClipByName("run"));

            var names = new List<string>();
            foreach (AnimationState state in animation)
                names.Add(state.name);
            CollectionAssert.AreEquivalent(new[] { "walk", "run" }, names);

            Assert.IsTrue(animation.Play("walk"));
            Assert.IsTrue(animation.IsPlaying("walk"));
            AnimationState queued = animation.PlayQueued("run");
            Assert.AreEqual("run - Queued Clone", queued.name);
            Assert.IsFalse(queued == animation.StateByName("run"), "the copy is a state of its own");
            animation.Stop("walk");
            Assert.IsFalse(animation.IsPlaying("walk"));

            animation.RemoveClip("walk");
            Assert.IsTrue(walk == null, "the handle of a removed state equals null");
            Assert.IsFalse((bool)walk);
            NativeHandleReference none = null;
            Assert.IsTrue(none == null);
        }

        [Test]
        public void ClipsGetCurvesFromScriptsAndPoseAGameObject()
        {
            var mover = new GameObject("mover");
            var clip = new AnimationClip();
            clip.SetCurve("", typeof(Transform), "m_LocalPosition.x", AnimationCurve.StraightLine(0, 0, 2, 4));
            clip.SetCurve("", typeof(Transform), "m_LocalPosition.y", AnimationCurve.StraightLine(0, 1, 2, 1));
            Assert.AreEqual(2.0f, clip.length);

            mover.SampleAnimation(clip, 1.0f);
            Assert.AreEqual(new Vector3(2, 1, 0), mover.transform.LocalPositionGetter());
            clip.wrapMode = 2;
            mover.SampleAnimation(clip, 2.0f);
            Assert.AreEqual(0.0f, mover.transform.LocalPositionGetter().x, "a repeating clip at its length poses as at 0");

            clip.SetCurve("", typeof(Transform), "m_LocalPosition", null);
            mover.transform.LocalPositionSetter(new Vector3(7, 0, 0));
            mover.SampleAnimation(clip, 1.0f);
            Assert.AreEqual(new Vector3(7, 0, 0), mover.transform.LocalPositionGetter(), "a null curve removed the position curve");

            clip.EnsureQuaternionContinuity();
            clip.ClearCurves();
            Assert.AreEqual(1.0f, clip.length, "no curves left");

            var ex = Assert.Throws<NullReferenceException>(() => clip.SetCurve("", null, "m_LocalPosition.x", new AnimationCurve()));
            Assert.AreEqual("(null)", ex.Message);
            ex = Assert.Throws<NullReferenceException>(() => clip.AddEvent(null));
            Assert.AreEqual("(null)", ex.Message);
            Assert.Throws<NullReferenceException>(() => mover.SampleAnimation(null, 0.0f));
            TarnuEngine.Object.DestroyImmediate(clip, false);
            Assert.Throws<NullReferenceException>(() => clip.ClearCurves());
        }

        // A script class that no script asset stands for.
        public class Unscripted : MonoBehaviour
        {
            public float speed;
        }

        [Test]
        public void CurvesForTypesWithoutAnEngineClassOrScriptAreRefusedWithAMessage()
        {
            var messages = new List<string>();
            Application.SetLogHandler((message, trace, type) => messages.Add(message));
            try
            {
                var clip = new AnimationClip();
                clip.SetCurve("", typeof(Unscripted), "speed", AnimationCurve.StraightLine(0, 0, 3, 1));
                clip.SetCurve("", typeof(string), "Length", AnimationCurve.StraightLine(0, 0, 3, 1));
                Assert.AreEqual(1.0f, clip.length, "no curve was added");
                CollectionAssert.AreEqual(new[] { "The script class couldn't be found",
                    "Can't assign curve because the type does not inherit from Component." }, messages);
            }
            finally
            {
                Application.SetLogHandler(null);
            }
        }

        [Test]
        public void AnimatorInfoRecordsCompareNamesByTheirHash()
        {
            object boxed = new AnimatorStateInfo();
            typeof(AnimatorStateInfo).GetField("m_Name", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance)
                .SetValue(boxed, Animator.StringToHash("Base.Idle"));
            typeof(AnimatorStateInfo).GetField("m_Loop", System.Reflection.BindingFlags.NonPublic | System.Reflection.BindingFlags.Instance)
                .SetValue(boxed, 7);
            var state = (AnimatorStateInfo)boxed;
            Assert.IsTrue(state.MatchesName("Base.Idle"));
            Assert.IsFalse(state.MatchesName("Base.Run"));
            Assert.IsTrue(state.MatchesTag(""), "no tag: hash 0, as of the empty name");
            Assert.IsTrue(state.LoopGetter());

            var transition = new AnimatorTransitionInfo();
            Assert.IsTrue(transition.MatchesName("") && transition.MatchesUserName(""));
            Assert.IsFalse(transition.MatchesUserName("Jump"));
            Assert.IsNull(new AnimationInfo().ClipGetter());
        }

        static uint Crc32(byte[] bytes)
        {
            uint crc = 0xFFFFFFFF;
            foreach (byte b in bytes)
            {
                crc ^= b;
                for (int k = 0; k < 8; k++)
                    crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xEDB88320 : crc >> 1;
            }
            return ~crc;
        }

        [Test]
        public void StringToHashIsTheCrc32OfTheName()
        {
            Assert.AreEqual(0, Animator.StringToHash(null));
            Assert.AreEqual(0, Animator.StringToHash(""));
            var random = new System.Random(7);
            for (int n = 0; n < 50; n++)
            {
                var chars = new char[random.Next(1, 24)];
                for (int i = 0; i < chars.Length; i++)
                    chars[i] = (char)random.Next(32, 127);
                string name = new string(chars);
                Assert.AreEqual((int)Crc32(System.Text.Encoding.ASCII.GetBytes(name)), Animator.StringToHash(name), name);
            }
            Assert.AreEqual((int)Crc32(System.Text.Encoding.UTF8.GetBytes("Läufer")), Animator.StringToHash("Läufer"));
        }
    }
}
