// Fades the colour of the object's widget, light or material.
using TarnuEngine;

namespace UIKit
{
    public class UIColorTransition : UITransition
    {
        public Material targetMaterial;
        public Light targetLight;
        public UIWidget targetWidget;
        public Color fromValue = Color.White;
        public Color toValue = Color.White;

        public static UIColorTransition Begin(GameObject target, float duration, Color color)
        {
            UIColorTransition transition = Begin<UIColorTransition>(target, duration);
            transition.fromValue = transition.GetValue();
            transition.toValue = color;
            return transition;
        }

        public static UIColorTransition Begin(GameObject target, float duration, Color color, GameObject receiver, string finishedMessage)
        {
            UIColorTransition transition = Begin(target, duration, color);
            transition.eventReceiver = receiver;
            transition.finishedMessage = finishedMessage;
            return transition;
        }

        // The widget's colour, else the light's, else the material's, else black.
        public Color GetValue()
        {
            if (targetWidget != null)
                return targetWidget.GetColor();
            if (targetLight != null)
                return targetLight.ColorGetter();
            if (targetMaterial != null)
                return targetMaterial.ColorGetter();
            return Color.Black;
        }

        // Sets every target there is; a light is on only while its colour is not (nearly) black.
        public void SetValue(Color color)
        {
            if (targetWidget != null)
                targetWidget.SetColor(color);
            if (targetMaterial != null)
                targetMaterial.ColorSetter(color);
            if (targetLight != null)
            {
                targetLight.ColorSetter(color);
                targetLight.enabled = color.r + color.g + color.b > 0.01f;
            }
        }

        protected override void Sample(float f) { SetValue(fromValue * (1.0f - f) + toValue * f); }

        protected override void Awake()
        {
            base.Awake();
            targetWidget = GetComponent<UIWidget>();
            Renderer shown = renderer;
            if (shown != null)
                targetMaterial = shown.material;
            targetLight = light;
        }
    }
}
