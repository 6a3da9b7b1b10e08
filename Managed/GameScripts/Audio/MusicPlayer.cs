// The background music: one object that survives scene loads plays the clip scenes hand it, mutes
// and unmutes on the hub's music commands (every hub passes them to the living players), and restarts looping music whose clip has ended. A
// request for the clip already playing changes nothing, and a restart replays the current clip.
using System.Collections.Generic;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Audio
{
    public class MusicPlayer : MonoBehaviour
    {
        public const string ObjectName = "Music";
        public const string MuteCommand = "music_off";
        public const string UnmuteCommand = "music_on";
        public const int MusicOnSwitch = 1;

        public AudioSource Source;
        public AudioClip Current;
        public bool RestartPending = true;
        public bool Loop;
        public float Volume = 0.5f;

        static readonly List<MusicPlayer> listening = new List<MusicPlayer>();

        static bool MusicOn { get { return ResourceModeConfig.BundleMode == MusicOnSwitch; } }

        public void Awake()
        {
            GameObject owner = GameObjectGetter();
            DontDestroyOnLoad(owner);
            // A source the object already carries (one that does not play on awake) is kept.
            Source = owner.GetComponent<AudioSource>() ?? owner.AddComponentOfType<AudioSource>();
            Source.volume = Volume;
            owner.AddComponentOfType<AudioListener>();
            listening.Add(this);
        }

        // A destroyed player hears no more commands: its source is gone with it.
        public void OnDestroy() { listening.Remove(this); }

        // A music command to every living player.
        public static void Command(string command)
        {
            foreach (MusicPlayer player in listening.ToArray())
                player.OnMusicCommand(command);
        }

        public void Play(AudioClip clip, bool loop)
        {
            if (clip == null)
            {
                Source.Stop();
                Current = null;
                Source.clip = null;
                return;
            }
            if (Current == null)
            {
                Current = clip;
                Source.clip = clip;
                if (MusicOn)
                    Source.loop = loop;
                Loop = loop;
                Source.Play();
                return;
            }
            if (clip.name == Current.name && Source.isPlaying)
                return;
            Source.Stop();
            Source.clip = null;
            Current = clip;
            Source.clip = clip;
            if (MusicOn)
                Source.loop = loop;
            Loop = loop;
            RestartPending = true;
            if (MusicOn)
                Source.Play();
        }

        public void Stop()
        {
            if (Source != null)
            {
                Source.clip = null;
                Source.Stop();
            }
            Current = null;
        }

        public void OnMusicCommand(string command)
        {
            if (string.IsNullOrEmpty(command))
                return;
            if (command == UnmuteCommand)
                Source.mute = false;
            else if (command == MuteCommand)
                Source.mute = true;
        }

        public void Update()
        {
            Source.volume = Volume;
            AudioClip clip = Source.clip;
            if (Current == null || Source.isPlaying || clip == null || !clip.isReadyToPlay || !Loop)
                return;
            if (MusicOn)
            {
                if (RestartPending)
                {
                    Play(Current, true);
                    RestartPending = false;
                }
                return;
            }
            RestartPending = false;
            Source.Play();
        }
    }
}
