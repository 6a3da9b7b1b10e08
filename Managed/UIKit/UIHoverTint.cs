// Tints the element while it is hovered or pressed: its widget's colour, else its renderer's
// material colour, else its light's colour.
using TarnuEngine;

namespace UIKit
{
    public class UIHoverTint : UIPointerFeedback
    {
        public GameObject target;
        public Color restValue;
        public Color pressed = new Color(0.5f, 0.5f, 0.5f, 1.0f);
        public Color hover = new Color(0.6f, 1.0f, 0.2f, 1.0f);

        protected override bool CaptureRest()
        {
            if (target == null)
                target = GameObjectGetter();
            UIWidget widget = target.GetComponent<UIWidget>();
            if (widget != null)
            {
                restValue = widget.GetColor();
                return true;
            }
            Renderer renderer = target.renderer;
            if (renderer != null)
            {
                restValue = renderer.material.ColorGetter();
                return true;
            }
            Light light = target.light;
            if (light != null)
            {
                restValue = light.ColorGetter();
                return true;
            }
            Debug.LogWarningWithContext(UIKitTools.GetHierarchyPath(GameObjectGetter()) + " has nothing to tint (no widget, renderer or light)", this);
            return false;
        }

        protected override void Begin(bool active, bool pressedValue)
        {
            UIColorTransition.Begin(target, duration, active ? (pressedValue ? pressed : hover) : restValue);
        }
    }
}
