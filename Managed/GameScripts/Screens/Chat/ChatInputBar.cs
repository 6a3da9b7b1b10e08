// The bar under the chat: the message inputs, the channel tabs' labels and the emoticon picker that
// slides open (scaled to full height) and closed (flattened) in 0.2 s.
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Chat
{
    public class ChatInputBar : MonoBehaviour
    {
        public const float PickerTweenSeconds = 0.2f;
        public const float ClosedScaleY = 0.0001f;
        public static readonly int[] TabTextIds = { 21, 22, 23 };

        public GameObject pickerPanel;
        public ChannelSelector channelSelector;
        public UITextInput messageInput;
        public UITextInput privateInput;
        public UITextWidget[] tabLabels;
        public ChatWindow window;
        public bool pickerOpen;

        void Start()
        {
            if (tabLabels == null)
                return;
            for (int i = 0; i < TabTextIds.Length && i < tabLabels.Length; i++)
                if (tabLabels[i] != null)
                    tabLabels[i].SetText(ExlTableSet.LookupText(TabTextIds[i]));
            Transform firstTab = tabLabels.Length > 0 && tabLabels[0] != null ? tabLabels[0].TransformGetter().parent : null;
            if (firstTab != null)
                firstTab.GameObjectGetter().SendMessage(UIMessages.ClickMessage, null, UIMessages.DontRequireReceiver);
        }

        public void TogglePicker()
        {
            pickerOpen = !pickerOpen;
            ScalePicker(pickerOpen ? 1f : ClosedScaleY);
            if (window != null)
                window.SetClipMode(pickerOpen ? 2 : 0);
        }

        void ScalePicker(float y)
        {
            if (pickerPanel == null)
                return;
            Vector3 scale = pickerPanel.transform.LocalScaleGetter();
            UIScaleTransition tween = UIScaleTransition.Begin(pickerPanel, PickerTweenSeconds, new Vector3(scale.x, y, scale.z));
            tween.style = RepeatStyle.Once;
        }

        public void OpenPicker()
        {
            WidgetSetters.Active(pickerPanel, true);
            if (channelSelector != null)
                channelSelector.Collapse();
        }

        // The code goes at the end of the input in use: the world and union input while it shows, else
        // the private one.
        public void OnEmoticonPicked(object code)
        {
            var text = code as string;
            if (text == null)
                return;
            UITextInput input = messageInput != null && messageInput.GameObjectGetter().activeSelf ? messageInput : privateInput;
            if (input != null)
                input.SetText(input.text + text);
            TogglePicker();
        }
    }
}
