// Replaces the content of the widget beside it with the language table's text for a key: a text
// widget's text or an image widget's sprite name. Applied when the script starts or is enabled and
// whenever the table announces another language.
using TarnuEngine;

namespace UIKit
{
    public class UILocalizedContent : MonoBehaviour
    {
        string appliedLanguage;
        // Empty: the object's name serves as key (or a label's first text).
        [SerializeField] string key;

        public string Key
        {
            get { return key; }
            set { key = value; }
        }

        public void Activate()
        {
            LanguageTable table = LanguageTable.Instance;
            if (table != null)
                Localize(table);
        }

        public void Localize(LanguageTable table)
        {
            // Reading the language may load it, and the announcement localizes this script first.
            string language = table.CurrentLanguage;
            if (appliedLanguage == language)
                return;
            UIWidget widget = GetComponent<UIWidget>();
            var label = widget as UITextWidget;
            UIImageWidget image = label == null ? widget as UIImageWidget : null;
            if (string.IsNullOrEmpty(appliedLanguage) && string.IsNullOrEmpty(key) && label != null)
                key = label.GetText();
            string value = table.Get(string.IsNullOrEmpty(key) ? GameObjectGetter().name : key);
            if (label != null)
                label.SetText(value);
            else if (image != null)
                image.SetSpriteName(value);
            appliedLanguage = language;
        }

        protected void Start() { Activate(); }

        protected void OnEnable() { Activate(); }

        protected void OnLanguageChanged(LanguageTable table) { Localize(table); }
    }
}
