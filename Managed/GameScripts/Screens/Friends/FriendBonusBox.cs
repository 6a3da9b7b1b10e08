// The code and name box of the friends screen's profile tab: a numeric code goes out as 11010 (a
// code that is no number shows text 9645), a player name as a friend request (11006); both inputs
// empty themselves once read. It also presents the bonus the server grants.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Screens.Effects;
using GameScripts.Tables;
using GameScripts.Widgets;
using socket_struct;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public class FriendBonusBox : MonoBehaviour
    {
        public const int NotANumberTextId = 9645;
        public const int HintTextId = 9617;
        public const int BonusTitleTextId = 9636;
        public const int BonusDepth = -500;
        public static readonly Vector3 HintOffset = new Vector3(0f, 20f, 0f);

        public UITextInput codeInput;
        public UITextInput nameInput;
        public UITextWidget hintText;
        public GameObject floatingTextParent;
        public GameObject bonusButton;

        static string TextOf(UITextInput input) { return input != null ? input.text : null; }

        public void SubmitCode()
        {
            string code = TextOf(codeInput);
            if (string.IsNullOrEmpty(code))
                return;
            int value;
            if (int.TryParse(code, NumberStyles.Integer, CultureInfo.InvariantCulture, out value))
                MsgSender.Send11010(value);
            else
                GameEventHub.RaiseTextMessage(NotANumberTextId, null);
            codeInput.SetText("");
        }

        public void SubmitName()
        {
            string name = TextOf(nameInput);
            if (string.IsNullOrEmpty(name))
                return;
            MsgSender.Send11006(name);
            nameInput.SetText("");
        }

        public void ClearCode()
        {
            if (codeInput != null)
                codeInput.SetText("");
        }

        public void HideHintText()
        {
            if (hintText != null)
                hintText.GameObjectGetter().SetActive(false);
        }

        public void ShowHint()
        {
            RisingTextPopup.Spawn(FriendTexts.FloatingTextPath, floatingTextParent, GameEventHub.GetTextOrEmpty(HintTextId), Color.Green, HintOffset);
        }

        public void ShowBonus(GameObject parent, List<StructReward> bonus)
        {
            RewardText.ShowRewards(ExlTableSet.GetText(BonusTitleTextId), parent, bonus, BonusDepth);
            Singleton<GameEventHub>.instance.socialProfile.bonusFlag = 1;
            WidgetSetters.Active(bonusButton, false);
        }
    }
}
