// The member panel's first pop-up: a title and three tabs, one of them highlighted.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Unions
{
    public class UnionTabbedPopup : MonoBehaviour
    {
        public const string NormalTabSprite = "union tab";
        public const string HighlightedTabSprite = "union tab selected";

        public UITextWidget titleLabel;
        public Component tabImageA;
        public Component tabImageB;
        public Component tabImageC;
        public int kind;

        public void Setup(int kind, string title, int tab)
        {
            this.kind = kind;
            UnionScreens.Show(titleLabel, title);
            ResetTabs();
            HighlightTab(tab);
        }

        public void ResetTabs()
        {
            foreach (Component tab in new[] { tabImageA, tabImageB, tabImageC })
                SetSprite(tab, NormalTabSprite);
        }

        // Tab 1 and 2 have their own image; any other value highlights the third.
        public void HighlightTab(int tab)
        {
            SetSprite(tab == 1 ? tabImageA : tab == 2 ? tabImageB : tabImageC, HighlightedTabSprite);
        }

        static void SetSprite(Component tab, string sprite)
        {
            UIImageWidget image = tab != null ? tab.GetComponent<UIImageWidget>() : null;
            WidgetSetters.Sprite(image, sprite);
        }

        public void OnOpen() {}

        public void OnRelease() {}
    }
}
