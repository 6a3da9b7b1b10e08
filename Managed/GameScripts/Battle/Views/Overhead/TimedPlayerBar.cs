// An overhead bar whose value is split into layers of equal size: the bar shows the top layer, two
// icons the sprites of the top layer and the one below, a label how many layers are left. A drop
// steps down one layer at a time, each step waiting for the bar's animation to end.
using System.Globalization;
using GameScripts.GameState;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class TimedPlayerBar : UIPlayerData_kx
    {
        public const int ShowAtStart = 0;
        public const int HideAfterStep = 1;
        public const float EmptyBarValue = 0.001f;

        public string[] layerSprites;
        public string lastLayerSprite;
        public UITextWidget layerCountLabel;
        public Component layerCountMark;
        public UIImageWidget backIcon;
        public UIImageWidget frontIcon;
        public int total = 1;
        public int current;
        public float layerSize;
        public float valueAsFloat;
        public float remaining;
        public int mode;
        public long startMs;
        public float showDelay = 0.2f;

        // Split into the segments of the registry's bar style, stepping down by each loss.
        public override IActorLifeBar LifeBar() { return new LargeLifeBar(this); }
        public float elapsed;
        public int stepsLeft;

        // Not named Start: the engine sends a Start message, which takes no arguments.
        public void StartLayers(int amount, int steps)
        {
            if (steps <= 0 || amount < 0)
            {
                Debug.LogErrorMessage(string.Format(CultureInfo.InvariantCulture, "TimedPlayerBar: cannot start with {0} in {1} layers", amount, steps));
                return;
            }
            stepsLeft = total = steps;
            current = amount;
            valueAsFloat = amount;
            layerSize = Mathf.Ceiling((float)amount / steps);
            if (mode == ShowAtStart)
                Drain(0);
            else
                SetVisible(false);
        }

        public void Drain(int drop)
        {
            elapsed = 0f;
            remaining = valueAsFloat;
            stepsLeft = layerSize > 0f ? (int)Mathf.Ceiling(valueAsFloat / layerSize) : 0;
            valueAsFloat -= drop;
            if (valueAsFloat < 0f)
                valueAsFloat = 0f;
            if (valueAsFloat == 0f)
            {
                stepsLeft = 1;
                ShowBar(EmptyBarValue);
            }
            else
                ApplyStep();
        }

        public void Stamp() { startMs = GameEventHub.GetServerTimeMs(); }

        public int GetTotal() { return total; }
        public void SetTotal(int value) { total = value; }
        public int GetCurrent() { return current; }
        public void SetCurrent(int value) { current = value; }
        public float GetLayerSize() { return layerSize; }
        public void SetLayerSize(float value) { layerSize = value; }
        public float GetValueAsFloat() { return valueAsFloat; }
        public void SetValueAsFloat(float value) { valueAsFloat = value; }
        public float GetRemaining() { return remaining; }
        public void SetRemaining(float value) { remaining = value; }

        // One step lowers the shown value by the part of the drop that the top layer holds; what is
        // left of the drop goes to the layers below in the steps that follow. A step without a drop
        // shows the top layer as it stands.
        void ApplyStep()
        {
            if (stepsLeft <= 0)
                return;
            float d = Mathf.Max(remaining - valueAsFloat, 0f);
            float top = remaining % layerSize;
            if (top == 0f)
                top = layerSize;
            d = Mathf.Min(d, top);
            float rest = top - d;
            if (!IsVisible())
                SetVisible(true);
            ShowStep(top / layerSize, rest / layerSize);
            remaining -= d;
            stepsLeft -= 1;
        }

        void ShowStep(float main, float second)
        {
            if (frontIcon != null)
                frontIcon.SetSpriteName(FrontSprite());
            if (backIcon != null)
                backIcon.SetSpriteName(BackSprite());
            ShowLayerCount();
            if (dualBar != null)
                SetBarValue(main, second, OnBarFinished);
            elapsed = 0f;
        }

        string FrontSprite()
        {
            if (layerSprites == null || layerSprites.Length == 0)
                return "";
            int index = (stepsLeft - 1) % layerSprites.Length;
            return index >= 0 ? layerSprites[index] : "";
        }

        string BackSprite()
        {
            if (layerSprites == null || layerSprites.Length == 0)
                return "";
            if (stepsLeft < 2)
                return lastLayerSprite;
            int index = (stepsLeft - 1) % layerSprites.Length - 1;
            return layerSprites[index < 0 ? layerSprites.Length - 1 : index];
        }

        void ShowLayerCount()
        {
            if (layerCountLabel == null)
                return;
            bool shown = stepsLeft >= 1;
            layerCountLabel.GameObjectGetter().SetActiveRecursively(shown);
            if (layerCountMark != null)
                layerCountMark.GameObjectGetter().SetActiveRecursively(shown);
            if (shown)
                layerCountLabel.SetText(stepsLeft.ToString(CultureInfo.InvariantCulture));
        }

        void OnBarFinished()
        {
            if (remaining >= valueAsFloat)
                ApplyStep();
        }

        protected override void Update() { Step(Time.deltaTime); }

        public void Step(float frameTime)
        {
            if (mode == HideAfterStep)
            {
                elapsed += frameTime;
                if (IsVisible() && elapsed > showDelay)
                    SetVisible(false);
            }
            StepBlink();
        }

        public override void DestroyAll()
        {
            DestroyPart(ref dualBar);
            DestroyPart(ref valueLabel);
            DestroyPart(ref fillSlider);
            DestroyPart(ref backIcon);
            DestroyPart(ref frontIcon);
            DestroyPortrait();
            DestroyPart(ref marker);
            DestroyPart(ref nameLabel);
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
