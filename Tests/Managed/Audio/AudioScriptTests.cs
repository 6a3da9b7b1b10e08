// TarnuEngine.AudioClip and TarnuEngine.AudioSource from scripts.
using System;
using System.Collections.Generic;
using NUnit.Framework;
using TarnuEngine;

namespace AudioTests
{
    [TestFixture]
    public class AudioScriptTests
    {
        List<string> m_Messages;

        [SetUp]
        public void Listen()
        {
            m_Messages = new List<string>();
            Application.SetLogHandler((message, trace, type) => m_Messages.Add(message));
        }

        [TearDown]
        public void StopListening() { Application.SetLogHandler(null); }

        static AudioSource MakeSource(AudioClip clip)
        {
            var source = (AudioSource)new GameObject("speaker").AddComponent("AudioSource");
            source.clip = clip;
            return source;
        }

        [Test]
        public void CreatedClipReportsItsShape()
        {
            int reads = 0;
            AudioClip clip = AudioClip.CreateClip("tone", 22050, 2, 44100, false, false, data => reads++);
            Assert.AreEqual(22050, clip.samples);
            Assert.AreEqual(2, clip.channels);
            Assert.AreEqual(44100, clip.frequency);
            Assert.AreEqual(0.5f, clip.length, 1e-3f);
            Assert.IsTrue(clip.isReadyToPlay);
            Assert.Throws<NullReferenceException>(() => AudioClip.CreateClip(null, 10, 1, 44100, false, false));
        }

        [Test]
        public void ReaderFillsTheSamplesOfAClipDecodedOnCreation()
        {
            int next = 0, reads = 0;
            var lengths = new List<int>();
            var positions = new List<int>();
            AudioClip clip = AudioClip.CreateClip("ramp", 3000, 2, 8000, false, false,
                data => { reads++; lengths.Add(data.Length); for (int i = 0; i < data.Length; i++) data[i] = (next++) / 8192f; },
                position => positions.Add(position));
            // The sound was made inside CreateClip, so the reader was already registered then; it
            // is always asked for whole arrays of 4096 samples.
            Assert.AreEqual(2, reads);
            Assert.AreEqual(new[] { 4096, 4096 }, lengths.ToArray());
            var back = new float[6000];
            clip.GetData(back, 0);
            for (int i = 0; i < back.Length; i++)
                Assert.AreEqual(i / 8192f, back[i], "sample " + i);
            Assert.IsEmpty(positions);
        }

        [Test]
        public void ThrowingReaderIsReportedAndLeavesSilence()
        {
            AudioClip clip = AudioClip.CreateClip("broken", 100, 1, 8000, false, false,
                data => { data[0] = 1.0f; throw new InvalidOperationException("reader broke"); });
            Assert.IsTrue(m_Messages.Exists(message => message.Contains("reader broke")), string.Join("|", m_Messages.ToArray()));
            var back = new float[100];
            back[0] = 2.0f;
            clip.GetData(back, 0);
            Assert.AreEqual(new float[100], back);
        }

        [Test]
        public void SampleDataWritesAndReadsBackByFrames()
        {
            AudioClip clip = AudioClip.CreateClip("data", 8, 2, 8000, false, false);
            clip.SetData(new float[] { 0.1f, 0.2f, 0.3f, 0.4f }, 3);
            var back = new float[5]; // 2 whole frames
            clip.GetData(back, 3);
            Assert.AreEqual(new[] { 0.1f, 0.2f, 0.3f, 0.4f, 0.0f }, back);
        }

        [Test]
        public void PlayStopAndOneShots()
        {
            AudioClip clip = AudioClip.CreateClip("tone", 44100, 1, 44100, false, false);
            AudioSource source = MakeSource(clip);
            Assert.AreSame(clip, source.clip);
            Assert.IsFalse(source.isPlaying);
            source.Play();
            Assert.IsTrue(source.isPlaying);
            source.volume = 0.5f;
            source.loop = true;
            source.mute = true;
            source.Stop();
            Assert.IsFalse(source.isPlaying);
            source.PlayOneShot(clip);
            source.PlayOneShot(null);
            source.clip = null;
            Assert.IsNull(source.clip);
        }

        [Test]
        public void DelayedPlayLogsTheDeprecationOnce()
        {
            AudioSource source = MakeSource(AudioClip.CreateClip("tone", 44100, 1, 44100, false, false));
            m_Messages.Clear();
            source.Play(0);
            Assert.IsEmpty(m_Messages);
            source.Play(44100);
            Assert.AreEqual(new[] { "Delayed playback via the optional argument of Play is deprecated. Use PlayDelayed instead!" }, m_Messages.ToArray());
            Assert.IsTrue(source.isPlaying);
        }

        [Test]
        public void DestroyedSourceRaises()
        {
            AudioSource source = MakeSource(null);
            TarnuEngine.Object.DestroyImmediateDefault(source);
            Assert.Throws<NullReferenceException>(() => source.Play());
        }
    }
}
