using System.Collections.Generic;
using System.IO;
using GameScripts.Audio;
using GameScripts.GameState;
using NUnit.Framework;
using TarnuEngine;

namespace GameKitTests
{
    [TestFixture]
    public class SoundPreloaderTests
    {
        string folder;
        string previousDirectory;

        [SetUp]
        public void MakeFolder()
        {
            previousDirectory = Directory.GetCurrentDirectory();
            // Under the persistent data folder: the engine reads local files there only.
            folder = Application.persistentDataPath + "/sounds-" + System.Guid.NewGuid().ToString("N");
            Directory.CreateDirectory(folder + SoundPreloader.SoundFolder);
            Directory.SetCurrentDirectory(folder);
            GameEventHub.audioClipCache = null;
        }

        [TearDown]
        public void RemoveFolder()
        {
            Directory.SetCurrentDirectory(previousDirectory);
            Directory.Delete(folder, true);
            GameEventHub.audioClipCache = null;
        }

        // A tenth of a second of silence as 16-bit mono WAV.
        static byte[] Wave()
        {
            var stream = new MemoryStream();
            var writer = new BinaryWriter(stream);
            const int frames = 4410;
            writer.Write(System.Text.Encoding.ASCII.GetBytes("RIFF"));
            writer.Write(36 + frames * 2);
            writer.Write(System.Text.Encoding.ASCII.GetBytes("WAVEfmt "));
            writer.Write(16);
            writer.Write((short)1);
            writer.Write((short)1);
            writer.Write(44100);
            writer.Write(44100 * 2);
            writer.Write((short)2);
            writer.Write((short)16);
            writer.Write(System.Text.Encoding.ASCII.GetBytes("data"));
            writer.Write(frames * 2);
            writer.Write(new byte[frames * 2]);
            return stream.ToArray();
        }

        [Test]
        public void EveryFileOfTheFolderBecomesAClipUnderItsBaseName()
        {
            foreach (string name in new[] { "hit.wav", "beep", "two.part.wav" })
                File.WriteAllBytes(folder + SoundPreloader.SoundFolder + "/" + name, Wave());
            var holder = new GameObject("sounds");
            SoundPreloader preloader = holder.AddComponentOfType<SoundPreloader>();
            Assert.IsTrue(EngineFrames.RunUntil(() => preloader.Done));
            CollectionAssert.AreEquivalent(new[] { "beep", "hit", "two.part" }, GameEventHub.audioClipCache.Keys);
            foreach (KeyValuePair<string, AudioClip> entry in GameEventHub.audioClipCache)
            {
                Assert.IsNotNull(entry.Value, entry.Key);
                Assert.IsTrue(EngineFrames.RunUntil(() => entry.Value.isReadyToPlay), entry.Key);
                Assert.AreEqual(4410, entry.Value.samples, entry.Key);
            }
            Assert.IsNull(preloader.Request, "each request is disposed once its clip is stored");
            Assert.AreEqual(3, preloader.Index);
            TarnuEngine.Object.DestroyImmediateDefault(holder);
            Assert.IsFalse(GameEventHub.usePreloadedClips);
        }

        [Test]
        public void AMissingOrEmptyFolderLoadsNothing()
        {
            var holder = new GameObject("sounds");
            SoundPreloader preloader = holder.AddComponentOfType<SoundPreloader>();
            EngineFrames.Run();
            EngineFrames.Run();
            Assert.IsTrue(preloader.Done);
            Assert.IsNull(GameEventHub.audioClipCache);
            TarnuEngine.Object.DestroyImmediateDefault(holder);
        }

        [Test]
        public void TheBaseNameDropsTheFolderAndTheLastExtension()
        {
            var cases = new Dictionary<string, string>
            {
                { "/a/b/hit.wav", "hit" }, { "/a/b/two.part.wav", "two.part" }, { "/a/b/beep", "beep" }, { "plain.ogg", "plain" }, { "/a/b/.hidden", "" },
            };
            foreach (KeyValuePair<string, string> c in cases)
                Assert.AreEqual(c.Value, SoundPreloader.BaseName(c.Key), c.Key);
            Assert.IsNull(SoundPreloader.BaseName(null));
        }
    }
}
