// A 64-bit count in a text widget, abbreviated in units of ten thousand from the threshold on.
using System.Globalization;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class NumberLabel : MonoBehaviour
    {
        public UITextWidget label;
        public long value = 500;
        public bool refreshOnStart = true;
        public long threshold = 100000;

        void Start()
        {
            if (refreshOnStart)
                Refresh();
        }

        public void SetValue(long newValue)
        {
            value = newValue < 0 ? 0 : newValue;
            Refresh();
        }

        public long GetValue() { return value; }

        public void Refresh()
        {
            label.SetText(value >= threshold ? AmountText.InTenThousands(value / 10000)
                                             : value.ToString(CultureInfo.InvariantCulture));
        }
    }
}
