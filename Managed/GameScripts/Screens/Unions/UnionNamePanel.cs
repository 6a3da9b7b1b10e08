// The name of a new union: typed by the player, checked against the name pattern and sent as
// request 11401; a name that does not match raises notice 7010 and never reaches the server.
using System.Text.RegularExpressions;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionNamePanel : MonoBehaviour
    {
        public static readonly int[] CaptionTexts = { 3214, 3241, 3243 };
        public const int ConfirmText = 4;
        public const int CancelText = 5;
        public const int RefusedNameText = 7010;
        // Two to eight letters, digits or ideographs, nothing else.
        public const string NamePattern = @"^[\p{L}\p{Nd}]{2,8}$";

        public UITextWidget[] captions = new UITextWidget[3];
        public UITextInput nameInput;
        public UITextSetter confirmCaption;
        public UITextSetter cancelCaption;

        void Start() { Open(); }

        public void Open()
        {
            for (int i = 0; i < captions.Length && i < CaptionTexts.Length; i++)
                UnionScreens.Show(captions[i], ExlTableSet.GetText(CaptionTexts[i]));
            UnionScreens.Show(confirmCaption, ExlTableSet.GetText(ConfirmText));
            UnionScreens.Show(cancelCaption, ExlTableSet.GetText(CancelText));
        }

        public void Submit()
        {
            string name = nameInput != null ? nameInput.text : "";
            if (Regex.IsMatch(name, NamePattern))
                MsgSender.Send137(name);
            else
                GameEventHub.RaiseTextMessage(RefusedNameText, null);
        }
    }
}
