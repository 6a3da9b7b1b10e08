// The system settings screen: the vibration switch, the reset of the sound and display settings
// to their defaults, and the account button, which does what the build's distribution channel offers.
using GameScripts.Config;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Net.Web;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Screens.Settings
{
    public class SystemSettingsPanel : MonoBehaviour
    {
        public const int DefaultChannel = 400;
        public const string AccountPageFirstKey = "accountPageUser";
        public const string AccountPageSecondKey = "accountPageSession";

        public static readonly int defaultVibration;
        public static readonly bool defaultEffectsMuted;
        public static readonly bool defaultMusicMuted;
        public static readonly float defaultPlayers;
        public static readonly float defaultEffects;
        public static readonly float defaultMusic;

        public SettingsLabels labels;
        public GameObject scene;
        public SoundSettingsPanel soundPanel;

        static SystemSettingsPanel()
        {
            defaultVibration = 1;
            defaultEffectsMuted = false;
            defaultMusicMuted = false;
            defaultPlayers = 1f;
            defaultEffects = 1f;
            defaultMusic = 1f;
        }

        // The distribution channel the build was made for.
        public static int ChannelNumber { get { return ClientConfig.GetInt(MsgSender.SignInChannelKey, DefaultChannel); } }

        public void ToggleVibration()
        {
            GameEventHub.vibrationOn = GameEventHub.vibrationOn == 1 ? 0 : 1;
            if (labels != null)
                labels.SetVibrationLabel(ExlTableSet.GetTextOr(SettingsLabels.VibrationOffTextId + GameEventHub.vibrationOn, ""));
        }

        // The controls take the defaults; the sound panel's own change handlers store them.
        public void ResetDefaults()
        {
            if (soundPanel == null)
                return;
            GameEventHub.vibrationOn = defaultVibration;
            if (soundPanel.effectsSlider != null)
                soundPanel.effectsSlider.SetValue(defaultEffects);
            if (soundPanel.musicSlider != null)
                soundPanel.musicSlider.SetValue(defaultMusic);
            if (soundPanel.playersSlider != null)
                soundPanel.playersSlider.SetValue(defaultPlayers);
            if (soundPanel.effectsMuteToggle != null)
                soundPanel.effectsMuteToggle.SetState = defaultEffectsMuted;
            if (soundPanel.musicMuteToggle != null)
                soundPanel.musicMuteToggle.SetState = defaultMusicMuted;
        }

        // Channel 21 opens its member centre; the entries of channels 9 and 16 have nothing to open here.
        public void OpenAccountCentre()
        {
            switch (ChannelNumber)
            {
            case 21:
                Bonjour.ShowMemberCentre();
                break;
            case 9:
                Bonjour.OpenCentreChannel9();
                break;
            case 16:
                Bonjour.MemberCentreChannel16();
                break;
            }
        }

        // Channels 110 and 111: the account page for the two stored account values.
        public void OpenAccountWebPage()
        {
            int channel = ChannelNumber;
            if (channel != 110 && channel != 111)
                return;
            WebRequestQueue queue = GlobalController.Instance != null && GlobalController.Instance.webRequests != null
                                        ? GlobalController.Instance.webRequests : WebRequestQueue.AttachTo(GameObjectGetter());
            AccountWebPage.Open(queue, PlayerPrefs.GetString(AccountPageFirstKey, ""), PlayerPrefs.GetString(AccountPageSecondKey, ""));
        }
    }
}
