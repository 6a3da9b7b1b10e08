// Script audio filters (OnAudioFilterRead) in the real mix: a filter on a source's game object
// works on that source, one on the listener's game object hears the whole mix. The test host
// mixes the blocks (TarnuTestHost_MixAudio) so the mix is the same with or without a sound card.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace AudioTests
{
    public class Negate : MonoBehaviour
    {
        public int calls;
        void OnAudioFilterRead(float[] data, int channels)
        {
            calls++;
            for (int i = 0; i < data.Length; i++)
                data[i] = -data[i];
        }
    }

    public class Thrower : MonoBehaviour
    {
        public int calls;
        void OnAudioFilterRead(float[] data, int channels)
        {
            calls++;
            data[0] = 7.0f;
            throw new InvalidOperationException("filter broke");
        }
    }

    // Plays a constant in place of a clip.
    public class Tone : MonoBehaviour
    {
        void OnAudioFilterRead(float[] data, int channels)
        {
            for (int i = 0; i < data.Length; i++)
                data[i] = 0.25f;
        }
    }

    // On the listener: keeps the last block of the whole mix.
    public class Recorder : MonoBehaviour
    {
        readonly object m_Lock = new object();
        float[] m_Last = new float[0];
        int m_Channels;
        public int blocks;

        void OnAudioFilterRead(float[] data, int channels)
        {
            lock (m_Lock)
            {
                m_Last = (float[])data.Clone();
                m_Channels = channels;
                blocks++;
            }
        }

        public float[] Last(out int channels)
        {
            lock (m_Lock)
            {
                channels = m_Channels;
                return m_Last;
            }
        }
    }

    [TestFixture]
    public class AudioFilterTests : ListenerScene
    {
        // A 2D source playing a constant 0.5 clip.
        AudioSource ConstantSource()
        {
            AudioClip clip = AudioClip.CreateClip("half", 44100, 1, 44100, false, false,
                data => { for (int i = 0; i < data.Length; i++) data[i] = 0.5f; });
            var source = (AudioSource)Make("speaker").AddComponent("AudioSource");
            source.clip = clip;
            Assert.AreSame(clip, source.clip);
            source.loop = true;
            return source;
        }

        float[] MixAndHear(int blocks)
        {
            Assert.Greater(TarnuTestHost_MixAudio(blocks), 0);
            int channels;
            float[] heard = m_Recorder.Last(out channels);
            Assert.AreEqual(2, channels);
            Assert.IsNotEmpty(heard);
            return heard;
        }

        static void AssertAll(float expected, float[] samples)
        {
            for (int i = 0; i < samples.Length; i++)
                Assert.AreEqual(expected, samples[i], 1e-6f, "sample " + i);
        }

        [Test]
        public void NegatingFilterNegatesTheSourceAndADisabledOneIsNotCalled()
        {
            AudioSource source = ConstantSource();
            var negate = source.GameObjectGetter().AddComponentOfType<Negate>();
            source.Play();
            AssertAll(-0.5f, MixAndHear(2));
            Assert.Greater(negate.calls, 0);
            Assert.Greater(m_Recorder.blocks, 0);

            negate.enabled = false;
            int calls = negate.calls;
            AssertAll(0.5f, MixAndHear(2));
            Assert.AreEqual(calls, negate.calls);
        }

        [Test]
        public void ThrowingFilterIsReportedOncePerBlockAndPassesTheInputThrough()
        {
            AudioSource source = ConstantSource();
            var thrower = source.GameObjectGetter().AddComponentOfType<Thrower>();
            source.Play();
            AssertAll(0.5f, MixAndHear(3));
            Assert.GreaterOrEqual(thrower.calls, 3);
            lock (m_Messages)
                Assert.AreEqual(thrower.calls, m_Messages.FindAll(message => message.Contains("filter broke")).Count);
        }

        [Test]
        public void ClipLessSourcePlaysItsFilterAndStopsWhenTheFilterGoes()
        {
            var source = (AudioSource)Make("generator").AddComponent("AudioSource");
            var tone = source.GameObjectGetter().AddComponentOfType<Tone>();
            source.Play();
            Assert.IsTrue(source.isPlaying);
            AssertAll(0.25f, MixAndHear(2));
            TarnuEngine.Object.DestroyImmediateDefault(tone);
            Assert.IsFalse(source.isPlaying);
            AssertAll(0.0f, MixAndHear(2));
        }

        [Test]
        public void SourceWithoutClipOrFilterWarns()
        {
            var source = (AudioSource)Make("mute").AddComponent("AudioSource");
            source.Play();
            Assert.IsFalse(source.isPlaying);
            lock (m_Messages)
                Assert.Contains("Only custom filters can be played. Please add a custom filter or an audioclip to the audiosource (mute).", m_Messages);
        }
    }
}
