// The settings screen's texts: title, account button, the three line captions and the vibration
// switch; some distribution channels name the account button their own way.
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Settings
{
    public class SettingsLabels : MonoBehaviour
    {
        public const int TitleTextId = 9001;
        public const int AccountTextId = 9384;
        public static readonly int[] LineTextIds = { 9005, 9006, 9007 };
        public const int VibrationOffTextId = 9012;

        public UITextWidget titleLabel;
        public UITextWidget accountLabel;
        public UITextWidget vibrationLabel;
        public UITextWidget[] lineLabels;

        void Start() { SetUp(); }

        public void SetUp()
        {
            WidgetSetters.Text(titleLabel, Text(TitleTextId));
            WidgetSetters.Text(accountLabel, Text(AccountTextId));
            if (lineLabels != null)
                for (int i = 0; i < lineLabels.Length && i < LineTextIds.Length; i++)
                    WidgetSetters.Text(lineLabels[i], Text(LineTextIds[i]));
            WidgetSetters.Text(vibrationLabel, Text(VibrationOffTextId));
            int accountText = ChannelAccountTextId(SystemSettingsPanel.ChannelNumber);
            if (accountText != 0)
                WidgetSetters.Text(accountLabel, ExlTableSet.LookupText(accountText));
        }

        public void SetVibrationLabel(string text) { WidgetSetters.Text(vibrationLabel, text); }

        // The channels that name the account button themselves; 0 for the others.
        static int ChannelAccountTextId(int channel)
        {
            switch (channel)
            {
            case 9: return 9688;
            case 16:
            case 21: return 9725;
            case 20: return 9724;
            default: return 0;
            }
        }

        static string Text(int id) { return ExlTableSet.GetTextOr(id, ""); }
    }
}
