// Whether the hub resolves clips by name from its clip table (audioClipCache); the sound
// preloader fills the table and clears the flag when it is switched off.
using System.Collections.Generic;
using GameScripts.Audio;
using TarnuEngine;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public static bool usePreloadedClips;

        // The sound preloader's store: the clip table, made on the first clip.
        static void InstallClipStore()
        {
            SoundPreloader.storeClip = (name, clip) =>
            {
                if (audioClipCache == null)
                    audioClipCache = new Dictionary<string, AudioClip>();
                audioClipCache[name] = clip;
            };
            SoundPreloader.switchedOff = () => usePreloadedClips = false;
        }
    }
}
