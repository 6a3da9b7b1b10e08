// TarnuEngine.Animation, AnimationState and Animator.StringToHash from scripts: playing states by
// name, the state handles and their enumeration, the culling accessors and the name hash.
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
        public void HandleEqualityAndNull()
        {
            NativeHandleReference none = null;
            Assert.IsTrue(none == null);
            Assert.IsFalse((bool)none);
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
