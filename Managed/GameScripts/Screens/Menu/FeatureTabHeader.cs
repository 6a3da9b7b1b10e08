// The header of up to four feature tabs over six labels: selecting a tab hides the other tabs' marks
// and writes the tab's label text into every label, each in the style that the tab's pattern gives.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Menu
{
    public class FeatureTabHeader : MonoBehaviour
    {
        public const int LastTab = 3;

        public static readonly string StyleA;
        public static readonly string StyleB;

        // Per tab (the last for every index above 2): its label text and whether label k takes style B.
        public static readonly string[] LabelTexts = { "Daily", "Weekly", "Growth", "Events" };
        static readonly bool[][] StyleBPattern =
        {
            new[] { false, false, false, false, false, false },
            new[] { true, false, true, false, false, true },
            new[] { true, true, false, false, true, true },
            new[] { true, true, true, true, true, true },
        };

        public FeatureTabButton[] tabs = new FeatureTabButton[0];
        public Component[] marks = new Component[4];
        public UITextWidget[] labels = new UITextWidget[6];

        static FeatureTabHeader()
        {
            StyleA = "[ffd700]{0}[-]";
            StyleB = "[a0a0a0]{0}[-]";
        }

        void Start() { AssignIndexes(); }

        public void AssignIndexes()
        {
            for (int i = 0; i < tabs.Length; ++i)
                if (tabs[i] != null)
                    tabs[i].SetIndex(i);
        }

        // Never shows a mark: the tapped tab shows its own.
        public void SelectTab(int index)
        {
            int tab = index >= 0 && index < LastTab ? index : LastTab;
            for (int i = 0; i < marks.Length; ++i)
                if (i != tab && marks[i] != null)
                    marks[i].GameObjectGetter().SetActiveRecursively(false);
            bool[] pattern = StyleBPattern[tab];
            for (int k = 0; k < labels.Length && k < pattern.Length; ++k)
                if (labels[k] != null)
                    labels[k].SetText(string.Format(pattern[k] ? StyleB : StyleA, LabelTexts[tab]));
        }
    }
}
