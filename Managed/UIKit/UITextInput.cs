// Turns a text label into an editable field. While the field's object is the dispatcher's selection
// it shows a blinking caret and collects typed characters (or, on the handheld platforms, opens the
// on-screen keyboard and shows what it holds as it is typed); return or the keyboard's completion sends the submit message to the field's
// object and gives up the selection.
using TarnuEngine;

namespace UIKit
{
    public class UITextInput : MonoBehaviour
    {
        // Platform codes that type through the on-screen keyboard; the others through the input
        // method's composition.
        const int PlatformIPhone = 8;
        const int PlatformAndroid = 11;
        const int CompositionOn = 1;
        const int CompositionOff = 2;
        const char Backspace = '\b';
        const char Return = '\r';
        const char LineFeed = '\n';
        const float CaretPeriod = 0.5f;
        const string ToggleCaretMethod = "ToggleCaret";

        public TouchScreenKeyboard keyboard;
        public string defaultText = "";
        public string currentText = "";
        public string caretText = "|";
        public UITextWidget label;
        public bool caretVisible = true;
        public Color defaultColor = Color.White;
        public Color activeColor = Color.White;
        public int maxChars;
        // The label shows the default text because the field was left empty; that text is never
        // taken back as typed input.
        bool showingDefault;
        // What the label last showed of the open keyboard's text.
        string shownTyping;

        public bool selected
        {
            get { return UICamera.selection == GameObjectGetter(); }
            set
            {
                if (!value && UICamera.selection == GameObjectGetter())
                    UICamera.selection = null;
                else if (value)
                    UICamera.selection = GameObjectGetter();
            }
        }

        // What was typed: never the default text shown for an empty field.
        public string text { get { return currentText ?? ""; } }

        public static bool UsesOnScreenKeyboard(int platform) { return platform == PlatformIPhone || platform == PlatformAndroid; }

        public void Init()
        {
            if (label == null)
                label = SearchComponentInChildren<UITextWidget>();
            if (label == null)
                return;
            defaultText = label.GetText();
            currentText = defaultText;
            defaultColor = label.GetColor();
            label.SupportEncoding = false;
        }

        public void SetText(string value)
        {
            currentText = value ?? "";
            showingDefault = false;
            if (label == null)
                return;
            bool isSelected = selected;
            label.SupportEncoding = false;
            label.SetText(isSelected ? currentText + caretText : currentText);
            label.ShowLastPasswordChar = isSelected;
        }

        public void ToggleCaret()
        {
            caretVisible = !caretVisible;
            UpdateLabel();
        }

        public void UpdateLabel()
        {
            if (maxChars > 0 && currentText.Length > maxChars)
                currentText = currentText.Substring(0, maxChars);
            if (label == null || label.GetFont() == null)
                return;
            bool isSelected = selected;
            string editing = Editing();
            string shown = isSelected ? editing + Input.compositionString + (caretVisible ? caretText : "") : editing;
            float width = label.LineWidth / label.GetCachedTransform().LocalScaleGetter().x;
            string wrapped = label.GetFont().WrapText(shown, width, true, false) ?? "";
            if (!label.MultiLine)
            {
                int lastBreak = wrapped.LastIndexOf(LineFeed);
                if (lastBreak >= 0)
                    wrapped = wrapped.Substring(lastBreak + 1);
            }
            label.SetText(wrapped);
            label.ShowLastPasswordChar = isSelected;
        }

        protected virtual void Start() { Init(); }

        bool Responds() { return label != null && enabled && GameObjectGetter().activeInHierarchy; }

        void OnSelect(bool isSelected)
        {
            if (!Responds())
                return;
            if (isSelected)
                BeginEditing();
            else
                EndEditing();
        }

        void BeginEditing()
        {
            if (!showingDefault)
                currentText = label.GetText();
            showingDefault = false;
            label.SetColor(activeColor);
            // A password label's keyboard keeps its text hidden too.
            if (UsesOnScreenKeyboard(Application.platform))
                keyboard = TouchScreenKeyboard.OpenKeyboard(currentText, 0, true, false, label.Password);
            else
            {
                Input.imeCompositionMode = CompositionOn;
                PlaceCompositionCursor();
            }
            UpdateLabel();
            InvokeRepeating(ToggleCaretMethod, 0.0f, CaretPeriod);
        }

        // The input method's window opens at the label's upper left corner.
        void PlaceCompositionCursor()
        {
            Camera camera = UICamera.activeCamera;
            if (camera == null)
                return;
            Vector2 pivot = label.GetPivotOffset();
            Vector2 size = label.GetUnitSize();
            Vector3 world = label.GetCachedTransform().TransformPoint(pivot.x, pivot.y + size.y, 0.0f);
            Vector3 screen = camera.WorldToScreenPoint(world);
            Input.CompositionCursorPosSetter(new Vector2(screen.x, screen.y));
        }

        void EndEditing()
        {
            if (keyboard != null)
            {
                keyboard.active = false;
                showingDefault = string.IsNullOrEmpty(currentText);
                ShowResting(showingDefault ? defaultText : currentText);
            }
            else
            {
                ShowResting(currentText);
                Input.imeCompositionMode = CompositionOff;
            }
            CancelInvoke(ToggleCaretMethod);
        }

        // An empty field rests in the default colour.
        void ShowResting(string shown)
        {
            label.SetText(shown);
            if (string.IsNullOrEmpty(currentText))
                label.SetColor(defaultColor);
            label.ShowLastPasswordChar = false;
        }

        void OnInput(string input)
        {
            if (!selected || !enabled || !GameObjectGetter().activeInHierarchy || UsesOnScreenKeyboard(Application.platform))
                return;
            foreach (char c in input)
            {
                if (c == Backspace)
                {
                    if (currentText.Length > 0)
                        currentText = currentText.Substring(0, currentText.Length - 1);
                }
                else if (c == Return || c == LineFeed)
                {
                    Submit();
                    return;
                }
                else
                    currentText += c;
            }
            UpdateLabel();
        }

        // While the on-screen keyboard is open the label shows what it holds, with the caret, as
        // the keyboard's own field would; the field's text is taken only when the keyboard is done.
        string Editing() { return keyboard != null && !keyboard.done ? keyboard.text ?? "" : currentText; }

        void FollowKeyboard()
        {
            string typed = Editing();
            if (typed == shownTyping)
                return;
            shownTyping = typed;
            UpdateLabel();
        }

        void Submit()
        {
            GameObjectGetter().SendMessage(UIMessages.SubmitMessage, null, UIMessages.DontRequireReceiver);
            selected = false;
        }

        void Update()
        {
            if (keyboard == null)
                return;
            if (!keyboard.done)
            {
                FollowKeyboard();
                return;
            }
            currentText = keyboard.text ?? "";
            UpdateLabel();
            keyboard = null;
            // A keyboard closed by a press elsewhere finishes after the field let go of the selection.
            if (!selected)
            {
                showingDefault = string.IsNullOrEmpty(currentText);
                if (label != null)
                    ShowResting(showingDefault ? defaultText : currentText);
            }
            Submit();
        }
    }
}
