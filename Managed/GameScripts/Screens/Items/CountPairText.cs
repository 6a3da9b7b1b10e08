// Two numbers through one two-placeholder format, into the text widget found from its object.
using System.Globalization;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class CountPairText : MonoBehaviour
    {
        public static readonly string PairFormat;

        static CountPairText() { PairFormat = "{0}/{1}"; }

        public void Show(int first, int second)
        {
            var text = SearchComponentInChildren<UITextWidget>();
            if (text != null)
                text.SetText(string.Format(CultureInfo.InvariantCulture, PairFormat, first, second));
        }
    }
}
