// The kit's slider and progress bar: a value from 0 to 1, optionally snapped to evenly spaced steps,
// shown by scaling a foreground along one axis (or by the fill amount of a filled image widget) with
// a thumb at the end of the filled part. Presses and drags on its box collider or its thumb, and the
// arrow keys, move it; every change can be reported to a receiver by a named message.
using TarnuEngine;

namespace UIKit
{
    public class UIValueSlider : RealTimeBehaviour
    {
        // The arrow keys' step of a slider without steps.
        const float FreeKeyStep = 0.125f;

        public Transform foreground;
        public Transform thumb;
        public GameObject eventReceiver;
        public string functionName = UIMessages.SliderChangeMessage;
        public UIValueSliderDirection direction = UIValueSliderDirection.Horizontal;
        public Vector2 fullSize = Vector2.Zero;
        public int numberOfSteps;
        [SerializeField] float rawValue = 1.0f;
        float value = 1.0f;
        bool inputEnabled = true;
        Transform cachedTransform;
        BoxCollider boxCollider;
        Transform foregroundTransform;
        UIWidget foregroundWidget;
        UIFilledImageWidget filledWidget;

        // The slider whose change message is being sent, so that a receiver can ask which one.
        public static UIValueSlider current;

        public float Value { get { return value; } }

        public float RawValue { get { return rawValue; } }

        public bool IsActive { get { return inputEnabled; } }

        public UIWidget ForegroundWidget { get { return foregroundWidget; } }

        public void SetValue(float v) { ApplyValue(v); }

        // Off shows 0 and ignores the player's input; code can still set the value.
        public void SetActiveFlag(bool on)
        {
            inputEnabled = on;
            if (!on)
                ApplyValue(0.0f);
        }

        // Every change goes through here: clamp, snap, show, report.
        public void ApplyValue(float v)
        {
            // Not a number shows as empty rather than spreading into the foreground's scale.
            v = float.IsNaN(v) ? 0.0f : Mathf.ClampToUnit(v);
            rawValue = v;
            if (numberOfSteps > 1)
            {
                int last = numberOfSteps - 1;
                v = (float)System.Math.Round(v * last, System.MidpointRounding.ToEven) / last;
            }
            value = v;
            var scale = new Vector3(fullSize.x, fullSize.y, 0.0f);
            if (direction == UIValueSliderDirection.Horizontal)
                scale.x *= value;
            else
                scale.y *= value;
            ShowScale(scale);
            PlaceThumb(scale);
            if (eventReceiver != null && !string.IsNullOrEmpty(functionName))
            {
                current = this;
                eventReceiver.SendMessage(functionName, value, UIMessages.DontRequireReceiver);
                current = null;
            }
        }

        void ShowScale(Vector3 scale)
        {
            if (filledWidget != null)
            {
                filledWidget.SetFillAmount(value);
                return;
            }
            if (foregroundTransform == null)
                return;
            foregroundTransform.LocalScaleSetter(scale);
            if (foregroundWidget != null)
                foregroundWidget.Invalidate();
        }

        void PlaceThumb(Vector3 scale)
        {
            if (thumb == null)
                return;
            Vector3 p = thumb.LocalPositionGetter();
            if (filledWidget != null)
            {
                switch (filledWidget.GetFillDirection())
                {
                    case UIFillDirection.LeftToRight: p.x = scale.x; break;
                    case UIFillDirection.BottomToTop: p.y = scale.y; break;
                    case UIFillDirection.RightToLeft: p.x = fullSize.x - scale.x; break;
                    case UIFillDirection.TopToBottom: p.y = fullSize.y - scale.y; break;
                }
            }
            else if (direction == UIValueSliderDirection.Horizontal)
                p.x = scale.x;
            else
                p.y = scale.y;
            thumb.LocalPositionSetter(p);
        }

        protected override void Awake()
        {
            base.Awake();
            cachedTransform = TransformGetter();
            boxCollider = collider as BoxCollider;
        }

        // Sizes the foreground and shows the stored value.
        void Start()
        {
            Init();
            HookThumb();
        }

        void Init()
        {
            if (foreground != null)
            {
                foregroundWidget = foreground.GetComponent<UIWidget>();
                filledWidget = foregroundWidget as UIFilledImageWidget;
                foregroundTransform = foreground.TransformGetter();
                if (fullSize == Vector2.Zero)
                {
                    Vector3 scale = foreground.LocalScaleGetter();
                    fullSize = new Vector2(scale.x, scale.y);
                }
            }
            else if (boxCollider != null)
            {
                if (fullSize == Vector2.Zero)
                {
                    Vector3 size = boxCollider.SizeGetter();
                    fullSize = new Vector2(size.x, size.y);
                }
            }
            else
                Debug.LogWarningWithContext("The value slider has neither a foreground nor a box collider to size it by", this);
            ApplyValue(rawValue);
        }

        void HookThumb()
        {
            if (!Application.isPlaying || thumb == null || thumb.collider == null)
                return;
            UIEventRelay relay = UIEventRelay.Get(thumb.GameObjectGetter());
            relay.onPress += HandleThumbPress;
            relay.onDrag += HandleThumbDrag;
        }

        void HandleThumbPress(GameObject source, bool pressed)
        {
            if (pressed)
                UpdateDrag();
        }

        void HandleThumbDrag(GameObject source, Vector2 delta) { UpdateDrag(); }

        void OnPress(bool pressed)
        {
            if (pressed)
                UpdateDrag();
        }

        void OnDrag(Vector2 delta) { UpdateDrag(); }

        void OnKey(int key)
        {
            float step = numberOfSteps > 1 ? 1.0f / (numberOfSteps - 1) : FreeKeyStep;
            if (direction == UIValueSliderDirection.Horizontal)
            {
                if (key == UIKeyCodes.LeftArrow)
                    ApplyValue(rawValue - step);
                else if (key == UIKeyCodes.RightArrow)
                    ApplyValue(rawValue + step);
            }
            else if (key == UIKeyCodes.DownArrow)
                ApplyValue(rawValue - step);
            else if (key == UIKeyCodes.UpArrow)
                ApplyValue(rawValue + step);
        }

        // Moves the value to where the current touch meets the slider's plane.
        public void UpdateDrag()
        {
            Camera camera = UICamera.activeCamera;
            if (!inputEnabled || boxCollider == null || camera == null)
                return;
            Ray ray = camera.ScreenPointToRay(UICamera.lastPointerPosition);
            var plane = new Plane(cachedTransform.RotationGetter() * new Vector3(0.0f, 0.0f, -1.0f), cachedTransform.PositionGetter());
            float distance;
            if (!plane.RaycastPlane(ray, out distance))
                return;
            Vector3 hit = ray.PointAt(distance);
            Vector3 local = cachedTransform.LocalPositionGetter();
            Vector3 origin = local + boxCollider.CenterGetter() - boxCollider.ExtentsGetter();
            Vector3 offset = local - origin;
            Vector3 d = cachedTransform.InverseTransformPoint(hit) + offset;
            Vector3 size = boxCollider.SizeGetter();
            float extent = direction == UIValueSliderDirection.Horizontal ? size.x : size.y;
            // A flat collider has no positions along the slider.
            if (extent == 0.0f)
                return;
            ApplyValue((direction == UIValueSliderDirection.Horizontal ? d.x : d.y) / extent);
        }
    }
}
