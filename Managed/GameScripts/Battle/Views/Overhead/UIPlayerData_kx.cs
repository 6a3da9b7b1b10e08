// The bar over a battle actor's head: portrait, level and name line, a number, a fill slider, a
// two-value bar and a marker that blinks when the actor is hit. After a blink of ever shorter steps
// the bar hides itself.
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public partial class UIPlayerData_kx : MonoBehaviour, IActorLifeBarView
    {
        public const string LevelPrefix = "Lv.";
        public const string NameSeparator = " ";
        public const float HiddenMarkerFill = 0.9999f;
        public const int PortraitDepth = 15;
        public const int BlinkSteps = 3;

        public UIWidget portrait;
        public Component marker;
        public UITextWidget nameLabel;
        public UITextWidget valueLabel;
        public UIValueSlider fillSlider;
        // The two-value bar: it jumps to the first value and shows the loss down to the second.
        public UIBarLossEffect dualBar;
        public float minFill = 0.05f;
        public float lastSecondValue;
        public bool markerShown;
        public bool blinkHidden;
        public int blinkCount = BlinkSteps;
        public bool ownsTexture;
        public long blinkIntervalMs = 120;
        public float fillValue;
        public long stampMs;
        public long flashStartMs;
        public bool blinking;
        public long lastToggleMs;

        static long Now() { return GameEventHub.GetServerTimeMs(); }

        public virtual IActorLifeBar LifeBar() { return new PlayerDataLifeBar(this); }

        public void SetBarValue(float main, float second)
        {
            if (dualBar != null)
                SetBarValue(main, second, null);
        }

        // A small positive second value is drawn at the smallest fill so that it stays visible; a
        // positive one ends a running blink. The layered bar passes its step callback.
        protected void SetBarValue(float main, float second, System.Action finished)
        {
            if (second > 0f && second < minFill)
                second = minFill;
            DrawDual(main, second, finished);
            lastSecondValue = second;
            if (second > 0f)
                blinking = false;
        }

        // The bar jumps from the first value and shows the loss down to the second; the callback
        // runs once when the loss has been shown.
        void DrawDual(float main, float second, System.Action finished)
        {
            if (dualBar.slider != null)
                dualBar.slider.SetValue(main);
            dualBar.AnimateTo(second, finished);
        }

        public void ShowBar(float main)
        {
            if (marker == null)
            {
                SetVisible(false);
                return;
            }
            if (dualBar != null)
                DrawDual(main, 0f, null);
            blinkCount = BlinkSteps;
            blinking = true;
            blinkHidden = true;
            flashStartMs = Now();
        }

        public void ShowWithMarker(float main)
        {
            if (dualBar != null)
                DrawDual(main, 0f, null);
            SetMarkerActive(true);
            markerShown = true;
        }

        public void HideMarker()
        {
            SetMarkerActive(false);
            markerShown = false;
            fillValue = HiddenMarkerFill;
            if (fillSlider != null)
                fillSlider.SetValue(fillValue);
        }

        public void SetFill(float value)
        {
            if (fillSlider == null)
                return;
            if (value > 0f && value < 0.05f)
                value = 0.05f;
            fillValue = value;
            fillSlider.SetValue(value);
        }

        public void SetNameLine(int level, string name)
        {
            if (nameLabel != null)
                nameLabel.SetText(LevelPrefix + level.ToString(CultureInfo.InvariantCulture) + NameSeparator + name);
        }

        public void SetValueText(int value)
        {
            if (valueLabel != null)
                valueLabel.SetText(value.ToString(CultureInfo.InvariantCulture));
        }

        public void SetPortrait(string textureName)
        {
            if (portrait == null || string.IsNullOrEmpty(textureName))
                return;
            portrait.SetMaterial(Singleton<TextureMaterialCache>.instance.GetMaterial(textureName, portrait, true));
            if (portrait.GetMaterial() != null)
                portrait.SetDepth(PortraitDepth);
            ownsTexture = true;
        }

        public void StampTime() { stampMs = Now(); }

        public bool IsVisible() { return GameObjectGetter().active; }

        public void SetVisible(bool visible)
        {
            GameObject own = GameObjectGetter();
            if (own.active != visible)
                own.SetActiveRecursively(visible);
            blinking = false;
            if (visible)
                SetMarkerActive(false);
        }

        public virtual void DestroyAll()
        {
            DestroyPart(ref valueLabel);
            DestroyPart(ref fillSlider);
            DestroyPart(ref dualBar);
            DestroyPortrait();
            DestroyPart(ref marker);
            DestroyPart(ref nameLabel);
            Object.DestroyNoDelay(GameObjectGetter());
        }

        // The portrait's texture is released first when this bar set it.
        protected void DestroyPortrait()
        {
            if (portrait != null && ownsTexture)
            {
                Material material = portrait.GetMaterial();
                if (material != null && material.MainTextureGetter() != null)
                    material.MainTextureSetter(null);
            }
            DestroyPart(ref portrait);
        }

        protected static void DestroyPart<T>(ref T part) where T : Component
        {
            if (part != null)
                Object.DestroyNoDelay(part.GameObjectGetter());
            part = null;
        }

        protected void SetMarkerActive(bool on)
        {
            if (marker != null)
                marker.GameObjectGetter().SetActiveRecursively(on);
        }

        protected virtual void Update() { StepBlink(); }

        // One frame of the blink: each step waits longer than the interval times the steps left,
        // so the steps grow shorter; after the last one the bar hides itself.
        protected void StepBlink()
        {
            long now = Now();
            if (blinking && blinkCount > 0)
            {
                long limit = blinkIntervalMs * blinkCount;
                if (now - lastToggleMs > limit)
                {
                    SetMarkerActive(blinkHidden);
                    if (blinkHidden)
                        blinkCount -= 1;
                    blinkHidden = !blinkHidden;
                    lastToggleMs = now;
                }
            }
            else if (blinking)
            {
                SetVisible(false);
                blinking = false;
            }
            if (!blinking && marker != null && marker.GameObjectGetter().active && !markerShown)
                SetMarkerActive(false);
        }
    }
}
