// Clips of downloads from an HTTP server on loopback: the type from the URL, a stream that plays
// while the bytes still arrive, and a clip made once the download is complete.
using System;
using System.Collections.Generic;
using System.IO;
using NUnit.Framework;
using TarnuEngine;
using WebTests;

namespace AudioTests
{
    [TestFixture]
    public class AudioDownloadTests : ListenerScene
    {
        // A second of a 440 Hz sine at half scale, 16-bit mono at 44100 Hz.
        static byte[] SineWave()
        {
            var stream = new MemoryStream();
            var writer = new BinaryWriter(stream);
            const int frames = 44100;
            writer.Write(new[] { (byte)'R', (byte)'I', (byte)'F', (byte)'F' });
            writer.Write(36 + frames * 2);
            writer.Write(new[] { (byte)'W', (byte)'A', (byte)'V', (byte)'E', (byte)'f', (byte)'m', (byte)'t', (byte)' ' });
            writer.Write(16);
            writer.Write((short)1);
            writer.Write((short)1);
            writer.Write(44100);
            writer.Write(44100 * 2);
            writer.Write((short)2);
            writer.Write((short)16);
            writer.Write(new[] { (byte)'d', (byte)'a', (byte)'t', (byte)'a' });
            writer.Write(frames * 2);
            for (int i = 0; i < frames; i++)
                writer.Write((short)(16384 * Math.Sin(i * 2.0 * Math.PI * 440.0 / 44100.0)));
            return stream.ToArray();
        }

        // The response in two halves, the second after a long pause.
        static LoopbackServer HalvesServer(byte[] body)
        {
            byte[] response = LoopbackServer.Response("200 OK", "Content-Type: audio/wav\r\n", body);
            int half = response.Length / 2;
            byte[] first = new byte[half], second = new byte[response.Length - half];
            Array.Copy(response, first, half);
            Array.Copy(response, half, second, 0, second.Length);
            var server = new LoopbackServer(request => new[] { first, second });
            server.PauseMilliseconds = 3000;
            return server;
        }

        double HeardRms()
        {
            Assert.Greater(TarnuTestHost_MixAudio(2), 0);
            int channels;
            float[] heard = m_Recorder.Last(out channels);
            double sum = 0;
            foreach (float sample in heard)
                sum += sample * sample;
            Assert.IsNotEmpty(heard, "the listener heard no block");
            return Math.Sqrt(sum / heard.Length);
        }

        AudioSource Play(AudioClip clip)
        {
            var source = (AudioSource)new GameObject("speaker").AddComponent("AudioSource");
            m_Made.Add(source.GameObjectGetter());
            source.clip = clip;
            // Looping: the host's first mix may run through what the no-sound output owes since start.
            source.loop = true;
            source.Play();
            return source;
        }

        [Test]
        public void TheTypeComesFromTheUrlUnlessGiven()
        {
            using (var server = new LoopbackServer(request => new[] { LoopbackServer.Response("200 OK", "", SineWave()) }))
            {
                using (WWW ogg = Downloads.Finish(new WWW(server.Url("/theme.ogg"))))
                {
                    Assert.IsNull(ogg.GetAudioClip(false, false, 0));
                    Assert.IsNotNull(ogg.GetAudioClip(false, false, 20), "an explicit type overrides the extension");
                }
                using (WWW bare = Downloads.Finish(new WWW(server.Url("/theme"))))
                    Assert.IsNull(bare.AudioClipStreamed(false, false));
                lock (m_Messages)
                {
                    Assert.Contains("Streaming of 'ogg' on this platform is not supported", m_Messages);
                    Assert.Contains("Unable to determine the audio type from the URL (" + server.Url("/theme") + ") . Please specify the type.", m_Messages);
                }
            }
        }

        [Test]
        public void DownloadStreamPlaysWhileTheBytesArrive()
        {
            using (LoopbackServer server = HalvesServer(SineWave()))
            using (WWW www = new WWW(server.Url("/tone.wav")))
            {
                DateTime end = DateTime.UtcNow.AddSeconds(10);
                while (www.progress <= 0.0f && DateTime.UtcNow < end)
                    Downloads.Pump(10);
                Assert.IsFalse(www.isDone, "still arriving");
                AudioClip clip = www.GetAudioClip(false, true, 0);
                Assert.IsNotNull(clip);
                Assert.IsTrue(clip.isReadyToPlay);
                AudioSource source = Play(clip);
                Assert.IsTrue(source.isPlaying);
                Assert.Greater(HeardRms(), 0.1);
                Downloads.Finish(www);
            }
        }

        [Test]
        public void ClipOfACompleteDownloadPlays()
        {
            using (LoopbackServer server = HalvesServer(SineWave()))
            using (WWW www = new WWW(server.Url("/tone.wav")))
            {
                DateTime end = DateTime.UtcNow.AddSeconds(10);
                while (www.progress <= 0.0f && DateTime.UtcNow < end)
                    Downloads.Pump(10);
                AudioClip early = www.GetAudioClip(false, false, 0);
                Assert.IsFalse(early.isReadyToPlay, "not before the download is complete");
                Downloads.Finish(www);
                Assert.IsTrue(early.isReadyToPlay);
                Assert.AreEqual(44100, early.samples);
                Play(early);
                Assert.Greater(HeardRms(), 0.1);
            }
        }
    }
}
