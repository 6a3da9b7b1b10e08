// The actor's sounds, the view shake and vibration, and the clip events that reach the actor by
// name (OnSoundEvent, OnShakeEvent, OnSignalEvent, OnSignalDone).
using GameScripts.Assets;
using GameScripts.Net;
using System.Collections.Generic;
using GameScripts.GameState;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour
    {
        public static readonly string[] ActionSoundClips = { "attack", "skill", "strong", "special" };
        public const string SoundPathPrefix = "sounds/actors/";
        public const string SoundPathSuffix = "";
        public const string ShakePathPrefix = "shakes/";

        // Draws of 1 to 10000: hurt and launched actors play a sound event above none of 3000.
        const int ChanceDraws = 10001, ChanceLimit = 3000;

        public void OnSoundSwitch(object value)
        {
            string text = value as string;
            if (string.IsNullOrEmpty(text) || audioSource == null)
                return;
            if (text == SoundOnText)
                audioSource.mute = false;
            else if (text == SoundOffText)
                audioSource.mute = true;
        }

        // The event's int is the most plays for the current clip (0: no limit); its object the clip.
        public void OnSoundEvent(SpriteAnimationEvent animationEvent)
        {
            if ((actionState == 6 || actionState == 7 || actionState == 12) && ActorRandom.Range(1, ChanceDraws) > ChanceLimit)
                return;
            if (audioSource == null)
                return;
            audioSource.volume = GameEventHub.staticScale;
            string clipName = GetCurrentClipName();
            if (clipName != lastSoundClip)
                soundPlays = 0;
            int most = animationEvent != null ? animationEvent.intParameter : 0;
            if (most > 0 && soundPlays >= most)
                return;
            AudioClip clip = animationEvent != null ? animationEvent.objectParameter as AudioClip : null;
            if (actionState == 7 && launchSound != null)
                clip = launchSound;
            if (clip == null)
                return;
            if (GameEventHub.staticFlagG)
            {
                AudioClip cached = GameEventHub.GetCachedAudioClip(clip.name);
                if (cached != null)
                    clip = cached;
            }
            audioSource.PlayOneShot(clip, 1f);
            soundPlays++;
            lastSoundClip = clipName;
        }

        public void PlayActionSound()
        {
            AudioClip clip = ActionSoundFor(GetCurrentClipName());
            if (clip != null && audioSource != null && ActorRandom.Range(1, ChanceDraws) < ChanceLimit)
                audioSource.PlayOneShot(clip, 1f);
        }

        AudioClip ActionSoundFor(string clipName)
        {
            int slot = System.Array.IndexOf(ActionSoundClips, clipName);
            switch (slot)
            {
                case 0: return actionSound0;
                case 1: return actionSound1;
                case 2: return actionSound2;
                case 3: return actionSound3;
                default: return null;
            }
        }

        static bool IsSoundName(string name) { return !string.IsNullOrEmpty(name) && name != NoNameText; }

        static string SoundPath(string name) { return SoundPathPrefix + name + SoundPathSuffix; }

        public void LoadActionSounds(string first, string second, string third, string fourth)
        {
            var names = new List<string> { first, second, third, fourth };
            var paths = new List<string>();
            foreach (string name in names)
                if (IsSoundName(name))
                    paths.Add(SoundPath(name));
            RootAssetLoader.Instance.LoadAsync(paths, OnActionSoundsLoaded, names);
        }

        public void OnActionSoundsLoaded(object loaded)
        {
            var names = loaded as List<string>;
            if (names == null)
                return;
            for (int i = 0; i < names.Count && i < ActionSoundClips.Length; i++)
                if (IsSoundName(names[i]))
                    SetActionSound(i, RootAssetLoader.Instance.Load(SoundPath(names[i]), typeof(AudioClip)) as AudioClip);
        }

        void SetActionSound(int slot, AudioClip clip)
        {
            switch (slot)
            {
                case 0: actionSound0 = clip; break;
                case 1: actionSound1 = clip; break;
                case 2: actionSound2 = clip; break;
                default: actionSound3 = clip; break;
            }
        }

        // Any argument but a text loads nothing.
        public void LoadLaunchSound(object path)
        {
            string text = path as string;
            launchSound = text != null ? RootAssetLoader.Instance.Load(text, typeof(AudioClip)) as AudioClip : null;
        }

        public void PlayShake(ShakeCurveHolder holder)
        {
            if (cameraShake == null || holder == null)
                return;
            cameraShake.SetCurve(holder);
            cameraShake.StartShake();
            if (GameEventHub.staticIntE == 1)
                PluginMgr.Instance.Vibrate();
        }

        public void OnShakeEvent(SpriteAnimationEvent animationEvent)
        {
            if (cameraShake != null)
                PlayShake(animationEvent != null ? animationEvent.objectParameter as ShakeCurveHolder : null);
        }

        public void PlayShakeByName(string name)
        {
            if (cameraShake == null || string.IsNullOrEmpty(name))
                return;
            cameraShake.SetCurveByPath(ShakePathPrefix + name);
            cameraShake.StartShake();
        }

        public void OnSignalEvent(SpriteAnimationEvent animationEvent)
        {
            if (onSignal != null)
                onSignal(animationEvent != null ? animationEvent.intParameter : 0);
        }

        public void OnSignalDone(SpriteAnimationEvent animationEvent)
        {
            if (onActionDone != null)
                onActionDone();
        }
    }
}
