// An alpha that falls from 1.0 to 0.1 and rises back, at a speed in alpha units per second, painted
// into a widget's colour; it turns when the widget's own alpha says the widget can take the step.
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Friends
{
    public class AlphaPulse
    {
        public const float Low = 0.1f;
        public const float High = 1.0f;

        public float alpha = High;
        public bool rising;

        public void Step(UIWidget widget, float speed, float seconds, Color tint)
        {
            if (widget == null)
                return;
            float shown = widget.GetColor().a;
            if (shown >= 0f && !rising)
            {
                alpha -= speed * seconds;
                if (alpha <= Low)
                    rising = true;
            }
            else if (shown <= High && rising)
            {
                alpha += speed * seconds;
                if (alpha >= High)
                    rising = false;
            }
            else
            {
                return;
            }
            widget.SetColor(new Color(tint.r, tint.g, tint.b, alpha));
        }
    }
}
