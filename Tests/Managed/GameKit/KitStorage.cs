// A storage root of its own for one test under the persistent data folder (removed afterwards),
// the test bundles copied into it, the engine's frames and downloads run on demand, and the log.
using System;
using System.Collections.Generic;
using System.IO;
using System.Runtime.InteropServices;
using GameScripts.Assets;
using GameScripts.Config;
using TarnuEngine;

namespace GameKitTests
{
    sealed class KitStorage : IDisposable
    {
        public readonly string root;
        public readonly List<string> logged = new List<string>();

        public KitStorage()
        {
            root = Application.persistentDataPath + "/kit-" + Guid.NewGuid().ToString("N") + "/";
            StoragePaths.storageRoot = root;
            Application.SetLogHandler((message, trace, type) => logged.Add(message));
        }

        public string PathOf(string relative) { return root + relative; }

        public void Write(string relative, string text)
        {
            Directory.CreateDirectory(Path.GetDirectoryName(PathOf(relative)));
            File.WriteAllText(PathOf(relative), text);
        }

        public string Read(string relative) { return File.ReadAllText(PathOf(relative)); }

        // The data writer's test bundles a, b and c as "bundles/<name>.tarnu3d".
        public void AddBundles()
        {
            Directory.CreateDirectory(PathOf(AssetBundleManager.BundleFolderPrefix));
            foreach (string bundle in Directory.GetFiles(Environment.GetEnvironmentVariable("TARNU_KIT_BUNDLES"), "*" + AssetBundleManager.BundleFileExtension))
                File.Copy(bundle, PathOf(AssetBundleManager.BundleFolderPrefix + Path.GetFileName(bundle)));
        }

        public void Dispose()
        {
            Application.SetLogHandler(null);
            if (Directory.Exists(root))
                Directory.Delete(root, true);
            StoragePaths.storageRoot = "";
        }
    }

    static class EngineFrames
    {
        [DllImport("__Internal")] static extern int TarnuTestHost_RunFrame();
        [DllImport("__Internal")] static extern int TarnuTestHost_PumpDownloads(int waitMilliseconds);

        // The platform's downloads pumped, then one frame of scripts and coroutines.
        public static void Run()
        {
            TarnuTestHost_PumpDownloads(1);
            TarnuTestHost_RunFrame();
        }

        // Frames until the condition holds, a millisecond apart (a bundle's stream is read on its
        // own thread); false when it still fails after the seconds.
        public static bool RunUntil(Func<bool> condition, double seconds = 10.0)
        {
            var clock = System.Diagnostics.Stopwatch.StartNew();
            while (!condition() && clock.Elapsed.TotalSeconds < seconds)
            {
                Run();
                System.Threading.Thread.Sleep(1);
            }
            return condition();
        }

        // A bundle file of the storage opened as the engine downloads it.
        public static AssetBundle OpenBundle(string path)
        {
            using (var download = new WWW(StoragePaths.LocalAddressPrefix + path))
            {
                RunUntil(() => download.isDone);
                return download.assetBundle;
            }
        }
    }
}
