// The sound and display part of the settings screen: music and effects volumes with their mute
// toggles, and how many other players the shared scenes show. Every change is stored in the player
// preferences at once and applied: the music volume to the music player, the effects volume and
// the shown-player limit to the hub, which announces a new limit.
using System.Globalization;
using GameScripts.Battle;
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Audio;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Settings
{
    public class SoundSettingsPanel : MonoBehaviour
    {
        // The music keys are the ones the battle's scene music reads at its start.
        public const string MusicVolumeKey = SceneMusic.VolumeKey;
        public const string MusicMutedKey = SceneMusic.MuteKey;
        public const string EffectsVolumeKey = "EffectsVolume";
        public const string EffectsMutedKey = "EffectsMute";
        public const string PlayersFractionKey = PlayerRoster.DisplayShareKey;
        // The players slider stops short of its end, so the full slider still shows a limit below the maximum.
        public const float PlayersCap = 0.97f;
        public const string ValuePrefix = "";
        public const string ValueSuffix = "";
        public const string OffText = "Off";
        // A mute toggle's caption names what a tap does: a muted line offers to unmute.
        public const string MuteCaption = "Mute";
        public const string UnmuteCaption = "Unmute";
        public const string PlayersMaximumFormat = "{0}+";

        public UIValueSlider musicSlider;
        public UIValueSlider effectsSlider;
        public UIValueSlider playersSlider;
        public UIToggleGuard musicMuteToggle;
        public UIToggleGuard effectsMuteToggle;
        public MusicPlayer musicPlayer;
        public UITextWidget musicLabel;
        public UITextWidget effectsLabel;
        public UITextWidget playersLabel;
        public float musicVolume;
        public float effectsVolume;
        public float playersFraction;
        public int musicMuted = 1;
        public int effectsMuted = 1;
        public bool suspended = true;

        // Setting 24, which the roster also shows its share of.
        static int PlayersMaximum { get { return Singleton<ClientConfig>.instance.setting24; } }

        void Start() { SetUp(); }

        public void SetUp()
        {
            suspended = false;
            musicPlayer = NamedObjects.Component<MusicPlayer>(MusicPlayer.ObjectName);
            musicVolume = PlayerPrefs.GetFloat(MusicVolumeKey, 1f);
            effectsVolume = PlayerPrefs.GetFloat(EffectsVolumeKey, 1f);
            playersFraction = PlayerPrefs.GetFloat(PlayersFractionKey, 1f);
            musicMuted = PlayerPrefs.GetInt(MusicMutedKey, 0);
            effectsMuted = PlayerPrefs.GetInt(EffectsMutedKey, 0);
            if (playersSlider != null)
                playersSlider.SetValue(playersFraction);

            bool musicOn = musicMuted != 1;
            ShowMuted(musicMuteToggle, !musicOn);
            ApplyMusicOn(musicOn);

            bool effectsOn = effectsMuted != 1;
            ShowMuted(effectsMuteToggle, !effectsOn);
            ApplyEffectsOn(effectsOn);
        }

        // The toggle shows the stored state and starts in it: its own start then reports no change
        // that would store the opposite.
        static void ShowMuted(UIToggleGuard toggle, bool muted)
        {
            if (toggle != null)
                toggle.ShowState(muted);
        }

        public void Suspend() { suspended = true; }

        public void OnMusicChanged(float value)
        {
            if (musicMuted == 1)
                return;
            musicVolume = System.Math.Min(value, 1f);
            PlayerPrefs.StoreFloat(MusicVolumeKey, musicVolume);
            SetMusicVolume(musicVolume);
            WidgetSetters.TextOrKeep(musicLabel, ValueText(musicVolume));
        }

        public void OnEffectsChanged(float value)
        {
            if (effectsMuted == 1)
                return;
            WidgetSetters.TextOrKeep(effectsLabel, ValueText(value));
            effectsVolume = System.Math.Min(value, 1f);
            PlayerPrefs.StoreFloat(EffectsVolumeKey, effectsVolume);
            GameEventHub.effectsVolume = effectsVolume;
        }

        public void OnPlayersChanged(float value)
        {
            if (suspended)
                return;
            int maximum = PlayersMaximum;
            WidgetSetters.TextOrKeep(playersLabel, ValuePrefix + Number((int)(value * maximum)) + ValueSuffix);
            if (value >= PlayersCap)
            {
                value = PlayersCap;
                WidgetSetters.TextOrKeep(playersLabel, string.Format(CultureInfo.InvariantCulture, PlayersMaximumFormat, maximum));
            }
            playersFraction = value;
            GameEventHub.shownPlayerLimit = (int)(value * maximum);
            PlayerPrefs.StoreFloat(PlayersFractionKey, value);
            GameEventHub.RaiseShownPlayerLimitChanged();
        }

        public void OnMusicMuteToggled(bool ticked)
        {
            if (suspended)
                return;
            musicMuted = ticked ? 1 : 0;
            PlayerPrefs.StoreInt(MusicMutedKey, musicMuted);
            ApplyMusicOn(!ticked);
        }

        public void OnEffectsMuteToggled(bool ticked)
        {
            if (suspended)
                return;
            effectsMuted = ticked ? 1 : 0;
            PlayerPrefs.StoreInt(EffectsMutedKey, effectsMuted);
            ApplyEffectsOn(!ticked);
        }

        public void ApplyMusicOn(bool on)
        {
            ShowMuteCaption(musicMuteToggle, on);
            if (musicSlider != null)
                musicSlider.SetActiveFlag(on);
            if (on)
            {
                if (musicSlider != null)
                    musicSlider.SetValue(musicVolume);
                SetMusicVolume(musicVolume);
                WidgetSetters.TextOrKeep(musicLabel, ValueText(musicVolume));
                return;
            }
            WidgetSetters.TextOrKeep(musicLabel, OffText);
            if (musicSlider != null)
                musicSlider.SetValue(0f);
            SetMusicVolume(0f);
        }

        // Muting keeps the stored volume, as for the music: a restart with the effects muted starts
        // silent through the stored flag, and unmuting brings the chosen volume back.
        public void ApplyEffectsOn(bool on)
        {
            ShowMuteCaption(effectsMuteToggle, on);
            if (effectsSlider != null)
                effectsSlider.SetActiveFlag(on);
            if (on)
            {
                if (effectsSlider != null)
                    effectsSlider.SetValue(effectsVolume);
                GameEventHub.effectsVolume = effectsVolume;
                WidgetSetters.TextOrKeep(effectsLabel, ValueText(effectsVolume));
                return;
            }
            if (effectsSlider != null)
                effectsSlider.SetValue(0f);
            GameEventHub.effectsVolume = 0f;
            WidgetSetters.TextOrKeep(effectsLabel, OffText);
        }

        // The caption is the toggle's own text: "Mute" while the sound plays, "Unmute" while muted.
        static void ShowMuteCaption(UIToggleGuard toggle, bool on)
        {
            UITextWidget caption = toggle != null ? toggle.SearchComponentInChildren<UITextWidget>() : null;
            WidgetSetters.TextOrKeep(caption, on ? MuteCaption : UnmuteCaption);
        }

        void SetMusicVolume(float volume)
        {
            if (musicPlayer != null)
                musicPlayer.Volume = volume;
        }

        static string ValueText(float value) { return ValuePrefix + Number((int)(value * 10f)) + ValueSuffix; }

        static string Number(int value) { return value.ToString(CultureInfo.InvariantCulture); }
    }
}
