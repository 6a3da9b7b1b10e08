// The page the three-tab panel's third tab shows: the hub page record's three values as texts and
// its done flag.
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Upgrades
{
    public class RecordPagePanel : MonoBehaviour
    {
        public UITextWidget[] valueTexts;
        public bool done;
        public int initCount;

        public void Init(string a, string b, string c, bool doneFlag)
        {
            string[] values = { a, b, c };
            for (int i = 0; valueTexts != null && i < valueTexts.Length && i < values.Length; i++)
                WidgetSetters.Text(valueTexts[i], values[i]);
            done = doneFlag;
            initCount++;
        }
    }
}
