// Forwards an object's pointer messages to delegate lists, so that code can react to the events of
// objects it made without a script of its own; each handler receives the object and the argument.
using TarnuEngine;

namespace UIKit
{
    public class UIEventRelay : MonoBehaviour
    {
        public delegate void ObjectHandler(GameObject source, GameObject argument);
        public delegate void AmountHandler(GameObject source, float amount);
        public delegate void DragHandler(GameObject source, Vector2 delta);
        public delegate void FlagHandler(GameObject source, bool state);
        public delegate void SignalHandler(GameObject source);

        // Drop (the dragged object) and click (the clicked object itself).
        public ObjectHandler onObject1;
        public ObjectHandler onObject2;
        // Scroll.
        public AmountHandler onAmount;
        public DragHandler onDrag;
        public FlagHandler onPress;
        public FlagHandler onSelect;
        // Submit of a text field.
        public SignalHandler onSignal1;
        public FlagHandler onHover;
        // Tooltip due (a tooltip being shown).
        public SignalHandler onSignal2;
        // A free value users attach to the object; the relay never reads it.
        public object parameter;

        public static UIEventRelay Get(GameObject target)
        {
            UIEventRelay relay = target.GetComponent<UIEventRelay>();
            return relay != null ? relay : target.AddComponentOfType<UIEventRelay>();
        }

        void OnDrop(GameObject dragged) { if (onObject1 != null) onObject1(GameObjectGetter(), dragged); }
        void OnClick(GameObject clicked) { if (onObject2 != null) onObject2(GameObjectGetter(), clicked); }
        void OnScroll(float amount) { if (onAmount != null) onAmount(GameObjectGetter(), amount); }
        void OnDrag(Vector2 delta) { if (onDrag != null) onDrag(GameObjectGetter(), delta); }
        void OnPress(bool pressed) { if (onPress != null) onPress(GameObjectGetter(), pressed); }
        void OnSelect(bool selected) { if (onSelect != null) onSelect(GameObjectGetter(), selected); }
        void OnSubmit() { if (onSignal1 != null) onSignal1(GameObjectGetter()); }
        void OnHover(bool over) { if (onHover != null) onHover(GameObjectGetter(), over); }
        void OnTooltip(bool show) { if (show && onSignal2 != null) onSignal2(GameObjectGetter()); }
    }
}
