// Fills its drop-down list with the language table's languages and switches the table to the one
// the player picks.
using TarnuEngine;

namespace UIKit
{
    public class UILanguageList : MonoBehaviour
    {
        public UIDropDownList list;

        void Start()
        {
            list = GetComponent<UIDropDownList>();
            Refresh();
            list.eventReceiver = GameObjectGetter();
            list.functionName = UIMessages.LanguagePickedMessage;
        }

        public void Refresh()
        {
            LanguageTable table = LanguageTable.Instance;
            if (table == null || list == null)
                return;
            list.items.Clear();
            if (table.Languages != null)
                foreach (TextAsset language in table.Languages)
                    if (language != null)
                        list.items.Add(language.name);
            list.SetSelection(table.CurrentLanguage);
        }

        void OnLanguagePicked(string language)
        {
            LanguageTable table = LanguageTable.Instance;
            if (table != null)
                table.SetLanguage(language);
        }
    }
}
