// A button of the linked variant of the build that opens the distribution channel's web page. The
// pages are settings of the build (one per channel group); a channel without one opens nothing.
using System;
using System.Globalization;
using GameScripts.Config;
using TarnuEngine;

namespace GameScripts.Screens.Settings
{
    public class ChannelLinkButton : MonoBehaviour
    {
        public const string LinkedVariant = "linked";
        public const string LinkKeyFormat = "channelLink{0}";
        public const string OpeningText = "Opening the channel page of channel ";

        // Where pages go: the system browser; tests record them.
        public static Action<string> openUrl = Application.OpenURL;

        public GameObject unusedA;
        public GameObject unusedB;
        public string variantName;

        public void OnPress()
        {
            if (variantName != LinkedVariant)
                return;
            int channel = SystemSettingsPanel.ChannelNumber;
            Debug.LogMessage(OpeningText + channel.ToString(CultureInfo.InvariantCulture));
            string group = LinkGroup(channel);
            if (group == null)
                return;
            string address = ClientConfig.GetString(string.Format(CultureInfo.InvariantCulture, LinkKeyFormat, group), "");
            if (address.Length > 0)
                openUrl(address);
        }

        // Channels 7, 10 and 11 share one page; 2, 4, 6, 9 and the rest have none.
        static string LinkGroup(int channel)
        {
            switch (channel)
            {
            case 1: return "A";
            case 3: return "B";
            case 5: return "C";
            case 7:
            case 10:
            case 11: return "D";
            case 8: return "E";
            default: return null;
            }
        }
    }
}
