// A small pop-up that takes a text and hands it to the member panel it was opened over.
using GameScripts.Tables;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionTextPrompt : MonoBehaviour
    {
        public const int TitleText = 3220;
        public const int HintText = 3241;
        public const int ConfirmText = 4;
        public const int CancelText = 5;

        public UITextWidget titleCaption;
        public UITextWidget hintCaption;
        public UITextInput textInput;
        public UITextSetter confirmCaption;
        public UITextSetter cancelCaption;

        void Start() { SetCaptions(); }

        public void SetCaptions()
        {
            UnionScreens.Show(titleCaption, ExlTableSet.GetText(TitleText));
            UnionScreens.Show(hintCaption, ExlTableSet.GetText(HintText));
            UnionScreens.Show(confirmCaption, ExlTableSet.GetText(ConfirmText));
            UnionScreens.Show(cancelCaption, ExlTableSet.GetText(CancelText));
        }

        // An empty text sends nothing and keeps the prompt open.
        public void Submit()
        {
            string text = textInput != null ? textInput.text : "";
            if (string.IsNullOrEmpty(text))
                return;
            UnionMemberPanel panel = TransformGetter().parent != null ? TransformGetter().parent.GetComponent<UnionMemberPanel>() : null;
            if (panel != null)
                panel.SubmitText(text);
            UIKitTools.Destroy(GameObjectGetter());
        }

        public void OnRelease() {}
    }
}
