using System;
using System.Runtime.InteropServices;
using GameScripts;
using GameScripts.Audio;
using GameScripts.Config;
using GameScripts.GameState;
using NUnit.Framework;
using TarnuEngine;

namespace GameKitTests
{
    // The level of what the listener heard in the last mixed block.
    public class HeardLevel : MonoBehaviour
    {
        readonly object guard = new object();
        double rms;

        void OnAudioFilterRead(float[] data, int channels)
        {
            double sum = 0;
            foreach (float sample in data)
                sum += sample * sample;
            lock (guard)
                rms = data.Length > 0 ? Math.Sqrt(sum / data.Length) : 0;
        }

        public double Rms { get { lock (guard) return rms; } }
    }

    [TestFixture]
    public class MusicPlayerTests
    {
        [DllImport("__Internal")] static extern long TarnuTestHost_MixAudio(int blocks);

        GameObject holder;
        MusicPlayer player;
        HeardLevel heard;

        [SetUp]
        public void MakePlayer()
        {
            SetMusic(true);
            holder = new GameObject(MusicPlayer.ObjectName);
            player = holder.AddComponentOfType<MusicPlayer>();
            heard = holder.AddComponentOfType<HeardLevel>();
            // The first mix may run through what the silent output owes since start.
            TarnuTestHost_MixAudio(1);
        }

        [TearDown]
        public void DestroyPlayer() { TarnuEngine.Object.DestroyImmediateDefault(holder); }

        static void SetMusic(bool on) { Singleton<ResourceModeConfig>.instance.bundleMode = on ? MusicPlayer.MusicOnSwitch : 0; }

        // A 440 Hz tone of the seconds, mono at 44100 Hz.
        static AudioClip Tone(string name, double seconds)
        {
            int samples = (int)(seconds * 44100);
            AudioClip clip = AudioClip.CreateClip(name, samples, 1, 44100, false, false);
            var data = new float[samples];
            for (int i = 0; i < samples; i++)
                data[i] = (float)(0.5 * Math.Sin(i * 2.0 * Math.PI * 440.0 / 44100.0));
            clip.SetData(data, 0);
            return clip;
        }

        // Mixes blocks until the output clock has moved on by the seconds (counted at 44100 Hz).
        static void Mix(double seconds)
        {
            long start = TarnuTestHost_MixAudio(1);
            Assert.GreaterOrEqual(start, 0, "the audio kit runs");
            long now = start;
            for (int i = 0; i < 100000 && now - start < (long)(seconds * 44100); i++)
                now = TarnuTestHost_MixAudio(1);
            Assert.GreaterOrEqual(now - start, (long)(seconds * 44100), "the output clock moves");
        }

        [Test]
        public void TheClipPlayingIsNotRestartedByTheSameName()
        {
            AudioClip first = Tone("theme", 0.5);
            player.Play(first, false);
            Mix(0.3);
            Assert.IsTrue(player.Source.isPlaying);
            player.Play(Tone("theme", 0.5), false);
            Assert.AreSame(first, player.Current);
            Assert.AreSame(first, player.Source.clip);
            Mix(0.4);
            Assert.IsFalse(player.Source.isPlaying, "the first start's end was kept");

            AudioClip other = Tone("battle", 0.5);
            player.Play(other, false);
            Assert.AreSame(other, player.Source.clip, "another name switches");
            Assert.IsTrue(player.Source.isPlaying);
        }

        [Test]
        public void WithMusicOffTheLoopIsLeftToTheUpdateWhichReplaysTheSameClip()
        {
            SetMusic(false);
            AudioClip clip = Tone("theme", 0.2);
            player.Play(clip, true);
            Assert.IsTrue(player.Source.isPlaying, "the first play starts whatever the switch says");
            Mix(0.4);
            Assert.IsFalse(player.Source.isPlaying, "the source's loop was not set");
            player.Update();
            Assert.IsTrue(player.Source.isPlaying);
            Assert.AreSame(clip, player.Source.clip, "the current clip is replayed, not fetched again");
            Assert.AreSame(clip, player.Current);
        }

        [Test]
        public void ANonLoopingClipIsNotRestarted()
        {
            player.Play(Tone("jingle", 0.2), false);
            Mix(0.4);
            for (int i = 0; i < 3; i++)
                player.Update();
            Assert.IsFalse(player.Source.isPlaying);
        }

        [Test]
        public void TheHubsCommandsMuteAndUnmute()
        {
            player.Play(Tone("theme", 2.0), true);
            player.Update();
            Mix(0.1);
            Assert.Greater(heard.Rms, 0.05, "playing");
            GameEventHub.RaiseMusicCommand(MusicPlayer.MuteCommand);
            Mix(0.1);
            Assert.Less(heard.Rms, 0.001, "muted");
            GameEventHub.RaiseMusicCommand("something else");
            GameEventHub.RaiseMusicCommand(null);
            Mix(0.1);
            Assert.Less(heard.Rms, 0.001, "other commands change nothing");
            GameEventHub.RaiseMusicCommand(MusicPlayer.UnmuteCommand);
            Mix(0.1);
            Assert.Greater(heard.Rms, 0.05, "unmuted");
            player.Volume = 0f;
            Mix(0.1);
            Assert.Greater(heard.Rms, 0.05, "the volume waits for the next frame");
            player.Update();
            Mix(0.1);
            Assert.Less(heard.Rms, 0.001, "silent at volume 0");
        }

        [Test]
        public void StopAndANullClipEndTheMusic()
        {
            player.Play(Tone("theme", 1.0), true);
            player.Play(null, true);
            Assert.IsNull(player.Current);
            Assert.IsNull(player.Source.clip);
            Assert.IsFalse(player.Source.isPlaying);
            player.Play(Tone("theme", 1.0), true);
            player.Stop();
            Assert.IsNull(player.Current);
            Assert.IsFalse(player.Source.isPlaying);
        }
    }
}
