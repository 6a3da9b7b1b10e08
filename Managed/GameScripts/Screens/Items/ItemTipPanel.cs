// The pop-up that describes an item, laid out from the item's tip document: a column of text lines,
// item lines and separators, an optional side column and a row of action buttons, backgrounds sized
// to fit, placed beside the touched object and kept on the screen. A document that does not parse
// shows a one-line tip with the item's name.
using System.Collections.Generic;
using System.Globalization;
using System.IO;
using System.Xml;
using GameScripts.GameData.Items;
using GameScripts.Screens.Common;
using GameScripts.Screens.Fit;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Items
{
    public class ItemTipPanel : MonoBehaviour
    {
        public static int LineSpacing = 7;
        public static int ButtonSpacing = 8;
        // The room left and right of a button's label inside its face.
        public const float ButtonLabelMargin = 16f;
        public const float LargeFontFrom = 24f;
        public const float ReferenceHeight = 640f;
        public const float Padding = 30f;
        public const float ItemLineIconWidth = 30f;
        public const int TextDepth = 1;
        public const string ItemLinePrefab = "ui/items/tip item line";
        public const string SeparatorPrefab = "ui/items/tip separator";
        public const string ButtonPrefab = "ui/items/tip button";
        public const string ButtonNameFormat = "action {0}";
        public const int FallbackSize = 20;
        static readonly Vector3 SeparatorScale = new Vector3(150f, 2f, 1f);
        const float SeparatorWidth = 100f, SeparatorHeight = 3f;

        public GameObject smallFontSource, largeFontSource;
        public GameObject boxRoot;
        public GameObject sideRoot;
        public GameObject mainBackground, sideBackground;
        public GameObject mainContent, sideContent;
        public Transform rootTransform;
        public Camera uiCamera;
        public ClientItemSeed item;
        public List<TipElement> mainElements, buttonElements, sideElements;
        public bool initialised;

        public void Init()
        {
            GameObject root = GameObject.Find(ScreenNames.InterfaceRoot);
            if (root == null)
                return;
            rootTransform = root.transform;
            uiCamera = root.SearchComponentInChildren<Camera>();
            // The interface camera is no child of the root in every scene: then it is found by its name.
            Transform cameraTransform = null;
            if (uiCamera == null)
                InterfaceCamera.Ensure(ref cameraTransform, ref uiCamera);
            initialised = true;
        }

        public void EnsureInit()
        {
            if (!initialised)
                Init();
        }

        void Awake() { EnsureInit(); }
        void OnDisable() { OnHide(); }

        public void OnHide() { Clear(); }

        // A performed action closes the tip.
        public void OnItemActionDone() { GameObjectGetter().SetActive(false); }

        public void Show(ClientItemSeed shown, float x, float y, float z, float size) { ShowBuilt(Build, shown, x, y, z, size); }

        public void ShowSimple(ClientItemSeed shown, float x, float y, float z, float size) { ShowBuilt(BuildSimple, shown, x, y, z, size); }

        // The tip of the item at the root position, its content made by the builder, placed by its size.
        void ShowBuilt(System.Action build, ClientItemSeed shown, float x, float y, float z, float size)
        {
            Clear();
            item = shown;
            SetRootPosition(x, y, z);
            build();
            Place(size);
        }

        public void SetRootPosition(float x, float y, float z) { boxRoot.transform.LocalPositionSetter(new Vector3(x, y, z)); }

        public void Clear()
        {
            if (mainContent != null)
                UIKitTools.DestroyChildren(mainContent.transform);
            if (sideContent != null)
                UIKitTools.DestroyChildren(sideContent.transform);
            mainElements = buttonElements = sideElements = null;
        }

        void NewLists()
        {
            mainElements = new List<TipElement>();
            buttonElements = new List<TipElement>();
            sideElements = new List<TipElement>();
        }

        public void Build()
        {
            Fill(true);
            LayoutSide();
        }

        public void BuildSimple() { Fill(false); }

        // The lists made anew from the item's document and the main list laid out: every line element,
        // and in the full tip also the side lines and the button groups; a document that does not
        // parse gives the fallback line.
        void Fill(bool full)
        {
            NewLists();
            XmlElement root = ReadDocument();
            if (root == null)
                AddFallbackLine();
            else
                foreach (XmlNode node in root.ChildNodes)
                {
                    var element = node as XmlElement;
                    if (element == null)
                        continue;
                    if (element.Name == ItemTipMarkup.Line)
                        AddLine(TipLine.From(element), full);
                    else if (full && element.Name == ItemTipMarkup.ButtonGroup)
                        AddButtons(element);
                }
            LayoutMain();
        }

        // The item's document root; null (logged) when the document does not parse.
        XmlElement ReadDocument()
        {
            if (item == null)
                return null;
            string text = item.GetTipText();
            try
            {
                var document = new XmlDocument { XmlResolver = null };
                using (var reader = XmlReader.Create(new StringReader(text ?? ""), ItemTipMarkup.ReaderSettings))
                    document.Load(reader);
                return document.DocumentElement;
            }
            catch (XmlException failure)
            {
                Debug.LogWarningMessage("The item tip of item " + ItemIdText() + " does not parse: " + failure.Message);
                return null;
            }
        }

        string ItemIdText() { return item.IsBound ? item.GetId().ToString(CultureInfo.InvariantCulture) : "(none)"; }

        void AddFallbackLine()
        {
            string name = item != null && item.IsBound ? item.GetName() : "";
            if (!string.IsNullOrEmpty(name))
                mainElements.Add(MakeTextLine(Color.White, FallbackSize, name));
        }

        void AddLine(TipLine line, bool withSide)
        {
            bool hasText = !string.IsNullOrEmpty(line.text);
            if (withSide && line.side == 1 && hasText)
            {
                sideElements.Add(MakeSideTextLine(line.colour, line.size, line.text));
                return;
            }
            if (line.itemLine == 0 && hasText)
                mainElements.Add(MakeTextLine(line.colour, line.size, line.text));
            else if (hasText)
                mainElements.Add(MakeItemLine(line.colour, line.size, line.text, line.templateId));
            if (line.separatorAfter == 1)
                mainElements.Add(MakeSeparator());
        }

        void AddButtons(XmlElement group)
        {
            foreach (XmlNode node in group.ChildNodes)
            {
                var button = node as XmlElement;
                if (button == null || button.Name != ItemTipMarkup.Button)
                    continue;
                TipElement made = MakeButton(button.GetAttribute(ItemTipMarkup.Label), TipLine.Int(button, ItemTipMarkup.Action));
                if (made != null)
                    buttonElements.Add(made);
            }
        }

        // --- Element makers ---

        public TipElement MakeTextLine(Color colour, float size, string text) { return MakeText(mainContent, colour, size, text); }

        public TipElement MakeSideTextLine(Color colour, float size, string text) { return MakeText(sideContent, colour, size, text); }

        TipElement MakeText(GameObject parent, Color colour, float size, string text)
        {
            var widget = UIKitTools.AddWidget<UITextWidget>(parent);
            Vector2 measured = SetUpText(widget, colour, size, text);
            return new TipElement(widget.GameObjectGetter(), measured.x, measured.y, TipElement.Plain);
        }

        // The text widget set up as a tip line; its size in the panel's units.
        Vector2 SetUpText(UITextWidget widget, Color colour, float size, string text)
        {
            UIBitmapFont font = FontFor(size);
            widget.SetDepth(TextDepth);
            widget.SetFont(font);
            widget.SetColor(colour);
            widget.SetText(text);
            widget.TransformGetter().LocalScaleSetter(new Vector3(size, size, 1f));
            widget.SetAnchorPoint(AnchorPoint.Left);
            return MeasureLine(font, text, size);
        }

        public UIBitmapFont FontFor(float size)
        {
            GameObject source = size >= LargeFontFrom ? largeFontSource : smallFontSource;
            return source != null ? source.GetComponent<UIBitmapFont>() : null;
        }

        // The font measures in units of its size; the line is drawn at scale size.
        static Vector2 MeasureLine(UIBitmapFont font, string text, float size)
        {
            if (font == null)
                return new Vector2(0f, 0f);
            Vector2 measured = font.MeasureText(text, 0, true);
            return new Vector2(measured.x * size, measured.y * size);
        }

        GameObject Instantiate(string path, GameObject parent)
        {
            GameObject prefab = ScreenResources.LoadPrefab(path);
            if (prefab == null)
                return null;
            GameObject made = UIKitTools.AddChild(parent, prefab);
            made.transform.LocalScaleSetter(new Vector3(1f, 1f, 1f));
            made.transform.LocalPositionSetter(new Vector3(0f, 0f, 0f));
            return made;
        }

        public TipElement MakeItemLine(Color colour, float size, string text, int templateId)
        {
            GameObject line = Instantiate(ItemLinePrefab, mainContent);
            if (line == null)
                return MakeTextLine(colour, size, text);
            var shown = new ClientItem();
            shown.Init(templateId, 0, 0, "", true);
            var image = line.SearchComponentInChildren<UITextureWidget>();
            if (image == null)
            {
                image = line.AddComponentOfType<UITextureWidget>();
                image.SetDepth(ItemIcon.NewWidgetDepth);
            }
            image.SetMaterial(ItemIcon.Materials.GetMaterial(shown.IsBound ? shown.GetIconName() ?? "" : "", image, false));
            var label = line.SearchComponentInChildren<UITextWidget>();
            Vector2 measured = label != null ? SetUpText(label, colour, size, text) : new Vector2(0f, 0f);
            return new TipElement(line, measured.x + ItemLineIconWidth, measured.y, TipElement.Plain);
        }

        public TipElement MakeSeparator()
        {
            GameObject separator = Instantiate(SeparatorPrefab, mainContent);
            if (separator == null)
                return new TipElement(null, SeparatorWidth, SeparatorHeight, TipElement.Separator);
            separator.transform.LocalScaleSetter(SeparatorScale);
            return new TipElement(separator, SeparatorWidth, SeparatorHeight, TipElement.Separator);
        }

        public TipElement MakeButton(string label, int action)
        {
            GameObject button = Instantiate(ButtonPrefab, mainContent);
            if (button == null)
                return null;
            var text = button.SearchComponentInChildren<UITextWidget>();
            WidgetSetters.TextOrKeep(text, label);
            button.AddComponentOfType<ItemActionButton>().Setup(GameObjectGetter(), item, action);
            button.name = string.Format(CultureInfo.InvariantCulture, ButtonNameFormat, action);
            var sizing = button.SearchComponentInChildren<UIImageWidget>();
            Vector3 size = sizing != null ? sizing.TransformGetter().LocalScaleGetter() : new Vector3(0f, 0f, 0f);
            if (sizing != null && text != null)
                size = FitButtonToLabel(button, sizing.TransformGetter(), text, size);
            return new TipElement(button, size.x, size.y, TipElement.Plain);
        }

        // A label longer than the button's face widens the face and its collider to hold it.
        static Vector3 FitButtonToLabel(GameObject button, Transform face, UITextWidget label, Vector3 size)
        {
            float needed = MeasureLine(label.GetFont(), label.GetText(), label.TransformGetter().LocalScaleGetter().x).x + ButtonLabelMargin;
            if (needed <= size.x)
                return size;
            size = new Vector3(needed, size.y, size.z);
            face.LocalScaleSetter(size);
            var collider = button.GetComponent<BoxCollider>();
            if (collider != null)
                collider.SizeSetter(new Vector3(needed, collider.SizeGetter().y, collider.SizeGetter().z));
            return size;
        }

        // --- Layout ---

        static void Measure(List<TipElement> elements, out float width, out float height)
        {
            width = 0f;
            height = 0f;
            foreach (TipElement element in elements)
            {
                width = Mathf.Max(width, element.width);
                height += element.height;
            }
            if (elements.Count > 0)
                height += (elements.Count - 1) * LineSpacing;
        }

        static void PlaceColumn(List<TipElement> elements, float width, float height)
        {
            float top = height / 2f;
            foreach (TipElement element in elements)
            {
                float y = top - element.height / 2f + 2f;
                if (element.target != null)
                {
                    Transform placed = element.target.transform;
                    if (element.kind == TipElement.Separator)
                    {
                        placed.LocalPositionSetter(new Vector3(0f, y, 0f));
                        Vector3 scale = placed.LocalScaleGetter();
                        placed.LocalScaleSetter(new Vector3(width, scale.y, scale.z));
                    }
                    else
                        placed.LocalPositionSetter(new Vector3(-width / 2f, y, 0f));
                }
                top -= element.height + LineSpacing;
            }
        }

        // The column's top after its elements, where the button row begins.
        static float ColumnBottom(List<TipElement> elements, float height)
        {
            float top = height / 2f;
            foreach (TipElement element in elements)
                top -= element.height + LineSpacing;
            return top;
        }

        public void LayoutMain()
        {
            float width, height;
            Measure(mainElements, out width, out height);
            float rowWidth = 0f, rowHeight = 0f;
            foreach (TipElement button in buttonElements)
            {
                rowWidth += button.width;
                rowHeight = Mathf.Max(rowHeight, button.height);
            }
            if (buttonElements.Count > 0)
                rowWidth += (buttonElements.Count - 1) * ButtonSpacing;
            width = Mathf.Max(width, rowWidth);
            if (buttonElements.Count > 0)
                height += rowHeight + LineSpacing;
            SetMainSize(new Vector3(width + Padding, height + Padding, 1f));
            PlaceColumn(mainElements, width, height);
            float x = -rowWidth / 2f;
            float rowY = ColumnBottom(mainElements, height) - rowHeight / 2f;
            foreach (TipElement button in buttonElements)
            {
                if (button.target != null)
                    button.target.transform.LocalPositionSetter(new Vector3(x + button.width / 2f, rowY, 0f));
                x += button.width + ButtonSpacing;
            }
        }

        public void SetMainSize(Vector3 size)
        {
            mainBackground.transform.LocalScaleSetter(size);
            BoxCollider box = TouchBox();
            if (box != null)
                box.SizeSetter(new Vector3(size.x, size.y, 0f));
        }

        public void LayoutSide()
        {
            if (sideElements.Count == 0)
            {
                sideContent.SetActive(false);
                SetSideSize(new Vector3(0f, 0f, 0f));
                return;
            }
            sideContent.SetActive(true);
            float width, height;
            Measure(sideElements, out width, out height);
            if (buttonElements.Count > 0)
                height += LineSpacing;
            SetSideSize(new Vector3(width + Padding, height + Padding, 1f));
            PlaceColumn(sideElements, width, height);
        }

        public void SetSideSize(Vector3 size)
        {
            sideBackground.transform.LocalScaleSetter(size);
            BoxCollider box = TouchBox();
            if (box != null)
            {
                Vector3 boxSize = box.SizeGetter();
                box.SizeSetter(new Vector3(boxSize.x + size.x, boxSize.y, boxSize.z));
            }
            Transform rootPlaced = boxRoot.transform;
            Vector3 root = rootPlaced.LocalPositionGetter();
            root.x -= sideBackground.transform.LocalScaleGetter().x / 2f;
            rootPlaced.LocalPositionSetter(root);
            float sideX = root.x + mainBackground.transform.LocalScaleGetter().x / 2f + sideBackground.transform.LocalScaleGetter().x / 2f;
            sideRoot.transform.LocalPositionSetter(new Vector3(sideX, root.y, root.z));
            if (box != null)
            {
                Vector3 centre = box.CenterGetter();
                box.CenterSetter(new Vector3(-root.x, centre.y, centre.z));
            }
        }

        public void AlignSideBackground()
        {
            Transform side = sideBackground.transform;
            Vector3 local = side.LocalPositionGetter();
            local.x = boxRoot.transform.LocalPositionGetter().x + boxRoot.transform.LocalScaleGetter().x / 2f + side.LocalScaleGetter().x / 2f;
            side.LocalPositionSetter(local);
        }

        BoxCollider TouchBox() { return boxRoot != null ? boxRoot.GetComponent<BoxCollider>() : null; }

        // Beside the touched point, towards the screen's middle, pulled back inside the screen's
        // bottom or top edge (s: screen pixels per unit at the reference height of 640).
        public void Place(float size)
        {
            EnsureInit();
            float screenHeight = Screen.height, screenWidth = Screen.width;
            float s = screenHeight / ReferenceHeight;
            Vector3 main = mainBackground.transform.LocalScaleGetter();
            Vector3 side = sideBackground.transform.LocalScaleGetter();
            Transform placed = TransformGetter();
            Vector3 p = placed.LocalPositionGetter();
            float z = p.z - 30f;
            float boxHeight = Mathf.Max(main.y, side.y);
            Vector3 q = uiCamera != null ? uiCamera.WorldToScreenPoint(placed.PositionGetter()) : new Vector3(screenWidth / 2f, screenHeight / 2f, 0f);
            float x = q.x > screenWidth / 2f ? p.x - (main.x + side.x) / 2f : p.x + (main.x + side.x) / 2f;
            float y;
            if (q.y > screenHeight / 2f)
            {
                y = p.y - boxHeight / 2f;
                if (q.y - boxHeight * s < 0f)
                    y -= (q.y - boxHeight * s) / s;
            }
            else
            {
                y = p.y + boxHeight / 2f;
                if (q.y + boxHeight * s > screenHeight)
                    y -= (q.y + boxHeight * s - screenHeight) / s;
            }
            placed.LocalPositionSetter(new Vector3(x, y, z));
            if (sideElements == null || sideElements.Count == 0)
                sideContent.SetActive(false);
        }
    }
}
