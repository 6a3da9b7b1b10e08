// One option row of the reward screen: name, icon, amount and a selected state (highlight and
// selected sprites); tapping a selected row requests its detail.
using GameScripts.GameState;
using GameScripts.Net;
using GameScripts.Screens.Common;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Storage
{
    public class RewardDetailPanel : MonoBehaviour
    {
        public const int SelectedState = 1;
        public const string SelectedFrameSprite = "option-frame-on";
        public const string NormalFrameSprite = "option-frame";

        public Component highlight;
        public UIImageWidget frameImage;
        public UIImageWidget iconImage;
        public NumberLabel amountLabel;
        public UITextWidget nameLabel;
        public string selectedSprite = "";
        public string normalSprite = "";
        public int index;
        public int state;

        public int GetIndex() { return index; }
        public void SetIndex(int value) { index = value; }
        public int GetState() { return state; }

        public void Show(RewardOption option, int optionIndex)
        {
            if (option == null)
                return;
            selectedSprite = option.GetSelectedSprite();
            normalSprite = option.GetNormalSprite();
            WidgetSetters.Sprite(iconImage, normalSprite);
            if (amountLabel != null)
                amountLabel.SetValue(option.GetAmount());
            if (nameLabel != null)
                nameLabel.SetText(option.GetName());
            index = optionIndex;
            WidgetSetters.ActiveTree(highlight, false);
        }

        public void SetState(int s)
        {
            bool selected = s == SelectedState;
            if (iconImage != null)
                iconImage.SetSpriteName(selected ? selectedSprite : normalSprite);
            WidgetSetters.ActiveTree(highlight, selected);
            if (frameImage != null)
                frameImage.SetSpriteName(selected ? SelectedFrameSprite : NormalFrameSprite);
            if (iconImage != null)
                iconImage.SnapToPixels();
            state = s;
        }

        public void OnClick()
        {
            if (state == SelectedState)
                MsgSender.Send61(index);
        }

        public void HideLabels()
        {
            WidgetSetters.ActiveTree(nameLabel, false);
            WidgetSetters.ActiveTree(amountLabel, false);
        }

        public bool IsTextShown() { return nameLabel != null && nameLabel.GameObjectGetter().activeSelf; }
    }
}
