// A sound asset played once it is loaded: its bundle is asked for first, then the clip is taken from
// it (none when it is not an audio clip) and played on the listener.
using System.Collections.Generic;
using GameScripts.Assets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Audio
{
    public static class LoadedSound
    {
        public static void Play(string path)
        {
            RootAssetLoader.Instance.LoadAsync(new List<string> { path }, done => OnLoaded(path), null);
        }

        static void OnLoaded(string path)
        {
            UIKitTools.PlaySound(RootAssetLoader.Instance.Load(path, typeof(AudioClip)) as AudioClip);
        }
    }
}
