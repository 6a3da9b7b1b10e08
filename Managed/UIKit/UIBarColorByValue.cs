// Tints a bar's widget along a list of colours by the bar's value (red, yellow, green by default).
using TarnuEngine;

namespace UIKit
{
    public class UIBarColorByValue : MonoBehaviour
    {
        public UIValueSlider slider;
        public Color[] colors =
        {
            new Color(1.0f, 0.0f, 0.0f, 1.0f),
            new Color(1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f),
            new Color(0.0f, 1.0f, 0.0f, 1.0f),
        };
        public UIWidget widget;

        void Start()
        {
            slider = GetComponent<UIValueSlider>();
            UpdateColor();
        }

        // Also the handler the slider's change message can name, which may come before this script's
        // start: the slider is then looked up here.
        public void UpdateColor()
        {
            if (slider == null)
                slider = GetComponent<UIValueSlider>();
            if (widget == null || colors == null || colors.Length == 0 || slider == null)
                return;
            int count = colors.Length;
            float v = slider.Value * (count - 1);
            int i = Mathf.FloorInt(v);
            Color shown;
            if (i < 0)
                shown = colors[0];
            else if (i + 1 < count)
                shown = Color.LerpClamped(colors[i], colors[i + 1], v - i);
            else
                shown = i < count ? colors[i] : colors[count - 1];
            shown.a = widget.GetColor().a;
            widget.SetColor(shown);
        }
    }
}
