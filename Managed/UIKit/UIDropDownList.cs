// A clickable element that opens a list of text items below (or above) itself, lets the player pick
// one by touch or with the arrow keys, shows the choice in a label and reports it to a receiver by a
// named message. The list is a child object made on opening (a background, a highlight bar and one
// label per item) and fades in and out with the kit's transitions.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    public class UIDropDownList : MonoBehaviour
    {
        const float OpenSeconds = 0.15f;
        const float HighlightSeconds = 0.1f;

        public UISpriteAtlas atlas;
        public UIBitmapFont font;
        public UITextWidget textLabel;
        public string backgroundSprite;
        public string highlightSprite;
        public UIDropDownPosition position = UIDropDownPosition.Auto;
        public List<string> items = new List<string>();
        public Vector2 margin = new Vector2(4.0f, 4.0f);
        public float textScale = 1.0f;
        public Color textColor = Color.White;
        public Color backgroundColor = Color.White;
        public Color highlightColor = new Color(152.0f / 255.0f, 1.0f, 51.0f / 255.0f, 1.0f);
        public bool isAnimated = true;
        public bool localize;
        public GameObject eventReceiver;
        public string functionName = UIMessages.SelectionChangeMessage;

        [SerializeField] string selection;
        UIDrawPanel panel;
        GameObject child;
        UIImageWidget highlight;
        UITextWidget highlightedLabel;
        readonly List<UITextWidget> labels = new List<UITextWidget>();

        public bool IsOpen { get { return child != null; } }

        public string Selection { get { return selection; } }

        // The open list's object, its labels and its highlighted label; none and empty when closed.
        public GameObject ListObject { get { return child; } }

        public List<UITextWidget> Labels { get { return labels; } }

        public UITextWidget HighlightedLabel { get { return highlightedLabel; } }

        // The keyboard navigator beside a list is switched off while the list is open, and keys move
        // the list's highlight only while it is off (or there is none).
        public static void DisableSibling(GameObject element, bool state)
        {
            UIKeyNavigator navigator = element.GetComponent<UIKeyNavigator>();
            if (navigator != null)
                navigator.enabled = !state;
        }

        public static bool SiblingInactive(GameObject element)
        {
            UIKeyNavigator navigator = element.GetComponent<UIKeyNavigator>();
            return navigator == null || !navigator.enabled;
        }

        public void SetSelection(string value)
        {
            if (string.Equals(value, selection, System.StringComparison.Ordinal))
                return;
            selection = value;
            if (textLabel != null)
                textLabel.SetText(Shown(value));
            if (eventReceiver != null && !string.IsNullOrEmpty(functionName))
                eventReceiver.SendMessage(functionName, value, UIMessages.DontRequireReceiver);
        }

        // The item as shown: through the language table when the list localizes and there is one.
        string Shown(string item)
        {
            LanguageTable table = LanguageTable.Instance;
            return localize && table != null ? table.Get(item) : item;
        }

        void Start()
        {
            if (string.IsNullOrEmpty(selection))
            {
                if (items.Count > 0)
                    SetSelection(items[0]);
                return;
            }
            string stored = selection;
            selection = null;
            SetSelection(stored);
        }

        void OnClick() { Open(); }

        void OnSelect(bool selected)
        {
            if (!selected && IsOpen)
                Close();
        }

        void OnLanguageChanged(LanguageTable table)
        {
            if (localize && textLabel != null)
                textLabel.SetText(table.Get(selection));
        }

        void OnKey(int key)
        {
            GameObject element = GameObjectGetter();
            if (!enabled || !element.activeInHierarchy || !SiblingInactive(element))
                return;
            int i = labels.IndexOf(highlightedLabel);
            if (key == UIKeyCodes.UpArrow)
            {
                if (i > 0)
                    Select(labels[i - 1], false);
            }
            else if (key == UIKeyCodes.DownArrow)
            {
                if (i + 1 < labels.Count)
                    Select(labels[i + 1], false);
            }
            else if (key == UIKeyCodes.Escape)
                Close();
        }

        // Opens the list; a list already open, or one that cannot show (no atlas, no font, fewer
        // than two items), closes instead.
        public void Open()
        {
            if (child != null || atlas == null || font == null || items.Count < 2)
            {
                Close();
                return;
            }
            labels.Clear();
            GameObject element = GameObjectGetter();
            DisableSibling(element, true);
            Transform placed = TransformGetter();
            if (panel == null)
                panel = UIDrawPanel.Find(placed);
            Transform parent = placed.parent;
            Bounds bounds = parent != null ? UIKitMath.CalculateRelativeWidgetBounds(parent, placed) : UIKitMath.CalculateAbsoluteWidgetBounds(placed);

            child = new GameObject(UIMessages.DropDownListName);
            child.layer = element.layer;
            Transform list = child.transform;
            list.parent = parent;
            list.LocalPositionSetter(bounds.MinGetter());
            list.LocalRotationSetter(Quaternion.IdentityGetter());
            list.LocalScaleSetter(Vector3.One);

            UIImageWidget background = UIKitTools.AddSprite(child, atlas, backgroundSprite);
            background.SetAnchorPoint(AnchorPoint.TopLeft);
            background.SetDepth(UIKitTools.CalculateNextDepth(panel != null ? panel.GameObjectGetter() : null));
            background.SetColor(backgroundColor);
            highlight = UIKitTools.AddSprite(child, atlas, highlightSprite);
            highlight.SetAnchorPoint(AnchorPoint.TopLeft);
            highlight.SetColor(highlightColor);

            float h = font.Size * textScale;
            float x = 0.0f;
            float y = -margin.y;
            foreach (string item in items)
            {
                UITextWidget label = MakeLabel(child, item, y);
                y -= h;
                x = Mathf.Max(x, label.GetUnitSize().x * h);
                UIEventRelay relay = UIEventRelay.Get(label.GameObjectGetter());
                relay.parameter = item;
                relay.onPress += HandleItemPress;
                relay.onHover += HandleItemHover;
                if (item == selection)
                    Highlight(label, true);
                labels.Add(label);
            }
            x = Mathf.Max(x, bounds.SizeGetter().x - 2.0f * margin.x);
            foreach (UITextWidget label in labels)
            {
                BoxCollider box = UIKitTools.AddWidgetCollider(label.GameObjectGetter());
                box.CenterSetter(new Vector3(x * 0.5f / h, -0.5f, box.CenterGetter().z));
                box.SizeSetter(new Vector3(x / h, 1.0f, 1.0f));
            }
            x += 2.0f * margin.x;
            y -= margin.y;
            background.GetCachedTransform().LocalScaleSetter(new Vector3(x, -y, 1.0f));
            highlight.GetCachedTransform().LocalScaleSetter(new Vector3(x, h + 2.0f * margin.y, 1.0f));

            bool placeAbove = OpensAbove(element);
            if (isAnimated)
            {
                float bottom = y + h;
                Animate(highlight, placeAbove, bottom);
                foreach (UITextWidget label in labels)
                    Animate(label, placeAbove, bottom);
                AnimateColor(background);
                AnimateScale(background, placeAbove, bottom);
            }
            if (placeAbove)
            {
                Vector3 min = bounds.MinGetter();
                list.LocalPositionSetter(new Vector3(min.x, bounds.MaxGetter().y - y, min.z));
            }
        }

        UITextWidget MakeLabel(GameObject list, string item, float y)
        {
            UITextWidget label = UIKitTools.AddWidget<UITextWidget>(list);
            label.SetAnchorPoint(AnchorPoint.TopLeft);
            label.SetFont(font);
            label.SetText(Shown(item));
            label.SetColor(textColor);
            Transform placed = label.GetCachedTransform();
            placed.LocalPositionSetter(new Vector3(margin.x, y, 0.0f));
            label.SnapToPixels();
            if (textScale != 1.0f)
                placed.LocalScaleSetter(placed.LocalScaleGetter() * textScale);
            return label;
        }

        bool OpensAbove(GameObject element)
        {
            if (position != UIDropDownPosition.Auto)
                return position == UIDropDownPosition.Above;
            UICamera camera = UICamera.FindForLayer(element.layer);
            if (camera == null || camera.cameraComponent == null)
                return false;
            return camera.cameraComponent.WorldToViewportPoint(TransformGetter().PositionGetter()).y < 0.5f;
        }

        void HandleItemPress(GameObject item, bool pressed)
        {
            if (pressed)
                Select(item.GetComponent<UITextWidget>(), true);
        }

        void HandleItemHover(GameObject item, bool over)
        {
            if (over)
                Highlight(item.GetComponent<UITextWidget>(), false);
        }

        void Highlight(UITextWidget label, bool instant)
        {
            if (highlight == null || label == null)
                return;
            highlightedLabel = label;
            Vector3 target = label.GetCachedTransform().LocalPositionGetter() + new Vector3(-margin.x, margin.y, 0.0f);
            if (instant || !isAnimated)
                highlight.GetCachedTransform().LocalPositionSetter(target);
            else
                UIPositionTransition.Begin(highlight.GameObjectGetter(), HighlightSeconds, target).method = EasingMethod.EaseOut;
        }

        void Select(UITextWidget label, bool instant)
        {
            Highlight(label, instant);
            UIEventRelay relay = label.GetComponent<UIEventRelay>();
            if (relay != null)
                SetSelection(relay.parameter as string);
            foreach (UIClickSound sound in ComponentsOfType<UIClickSound>())
                if (sound.trigger == ActionTrigger.OnClick)
                    UIKitTools.PlaySoundAtVolume(sound.clip, sound.volume);
        }

        static void AnimateColor(UIWidget widget)
        {
            Color shown = widget.GetColor();
            Color clear = shown;
            clear.a = 0.0f;
            widget.SetColor(clear);
            UIColorTransition.Begin(widget.GameObjectGetter(), OpenSeconds, shown).method = EasingMethod.EaseOut;
        }

        static void AnimatePosition(UIWidget widget, bool placeAbove, float bottom)
        {
            Transform placed = widget.GetCachedTransform();
            Vector3 p = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(p.x, placeAbove ? bottom : 0.0f, p.z));
            UIPositionTransition.Begin(widget.GameObjectGetter(), OpenSeconds, p).method = EasingMethod.EaseOut;
        }

        static void Animate(UIWidget widget, bool placeAbove, float bottom)
        {
            AnimateColor(widget);
            AnimatePosition(widget, placeAbove, bottom);
        }

        void AnimateScale(UIWidget widget, bool placeAbove, float bottom)
        {
            float m = font.Size * textScale + 2.0f * margin.y;
            Transform placed = widget.GetCachedTransform();
            Vector3 s = placed.LocalScaleGetter();
            placed.LocalScaleSetter(new Vector3(s.x, m, s.z));
            UIScaleTransition.Begin(widget.GameObjectGetter(), OpenSeconds, s).method = EasingMethod.EaseOut;
            if (!placeAbove)
                return;
            Vector3 p = placed.LocalPositionGetter();
            placed.LocalPositionSetter(new Vector3(p.x, p.y - s.y + m, p.z));
            UIPositionTransition.Begin(widget.GameObjectGetter(), OpenSeconds, p).method = EasingMethod.EaseOut;
        }

        // Closes the open list: faded out and destroyed after the fade, or destroyed at once.
        public void Close()
        {
            if (child == null)
                return;
            labels.Clear();
            DisableSibling(GameObjectGetter(), false);
            if (isAnimated)
            {
                foreach (UIWidget widget in child.ComponentsInChildren<UIWidget>())
                {
                    Color clear = widget.GetColor();
                    clear.a = 0.0f;
                    UIColorTransition.Begin(widget.GameObjectGetter(), OpenSeconds, clear).method = EasingMethod.EaseOut;
                }
                foreach (Collider box in child.ComponentsInChildren<Collider>())
                    box.enabled = false;
                UpdateManager.AddDestroy(child, OpenSeconds);
            }
            else
                UIKitTools.Destroy(child);
            child = null;
        }
    }
}
