// The battle scene's music: the names of its background, victory and defeat clips, the scene's
// music player (looked up again whenever it is gone), and the player's saved volume and mute.
using System;
using GameScripts.Assets;
using GameScripts.Audio;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class SceneMusic : MonoBehaviour
    {
        public const string DefaultMusicName = "battle/music/background";
        public const string DefaultVictoryName = "battle/music/victory";
        public const string DefaultDefeatName = "battle/music/defeat";
        public const string VolumeKey = "MusicVolume";
        public const string MuteKey = "MusicMute";

        // Where clips come from by name: the asset loader's clip, or the built-in resource.
        public static Func<string, AudioClip> clipSource = LoadClip;

        public AudioClip victoryClip;
        public AudioClip defeatClip;
        public MusicPlayer musicPlayer;
        public string musicName;
        public string victoryName;
        public string defeatName;
        public bool playOnStart;

        public SceneMusic()
        {
            musicName = DefaultMusicName;
            victoryName = DefaultVictoryName;
            defeatName = DefaultDefeatName;
        }

        static AudioClip LoadClip(string name)
        {
            AssetBundleManager loader = AssetBundleManager.Instance;
            return loader != null ? loader.LoadAudioClip(name) : Resources.LoadByPath(name) as AudioClip;
        }

        void Start()
        {
            FindPlayer();
            SetVolume(PlayerPrefs.GetFloat(VolumeKey, 1.0f));
            if (PlayerPrefs.GetInt(MuteKey, 0) == 1)
                SetVolume(0.0f);
            if (playOnStart)
                PlayBackground();
        }

        void FindPlayer()
        {
            GameObject holder = GameObject.Find(MusicPlayer.ObjectName);
            if (holder != null)
                musicPlayer = holder.GetComponent<MusicPlayer>();
        }

        public void PlayBackground()
        {
            AudioClip clip = clipSource(musicName);
            if (clip != null)
                PlayClip(clip, true);
        }

        // A missing clip plays the one kept from an earlier request, or stops the music.
        public void PlayVictoryMusic()
        {
            AudioClip clip = clipSource(victoryName);
            if (clip != null)
                victoryClip = clip;
            PlayClip(victoryClip, false);
        }

        public void PlayDefeatMusic()
        {
            AudioClip clip = clipSource(defeatName);
            if (clip != null)
                defeatClip = clip;
            PlayClip(defeatClip, false);
        }

        public void PlayClip(AudioClip clip, bool loop)
        {
            if (musicPlayer == null)
                FindPlayer();
            if (musicPlayer != null)
                musicPlayer.Play(clip, loop);
        }

        public void SetVolume(float volume)
        {
            if (musicPlayer != null)
                musicPlayer.Volume = volume;
        }

        public void StopSceneMusic()
        {
            if (musicPlayer != null)
                musicPlayer.Stop();
        }
    }
}
