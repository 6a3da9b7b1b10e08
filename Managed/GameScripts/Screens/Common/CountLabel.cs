// A 64-bit count shown in full; a negative count is stored and shown as 0.
using System.Globalization;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Common
{
    public class CountLabel : MonoBehaviour
    {
        public UITextWidget label;
        public long value;

        void Start() { Refresh(); }

        public void SetValue(long newValue)
        {
            value = newValue;
            Refresh();
        }

        public long GetValue() { return value; }

        public void Refresh()
        {
            if (value < 0)
                value = 0;
            label.SetText(value.ToString(CultureInfo.InvariantCulture));
        }
    }
}
