// A text field whose text is kept in the player preferences: restored at start, stored again when
// it is submitted. A password field's text is never kept: its stored key is deleted instead.
using TarnuEngine;

namespace UIKit
{
    public class UISavedTextInput : UITextInput
    {
        public string prefsKey;

        bool Saves { get { return !string.IsNullOrEmpty(prefsKey); } }

        bool IsPassword { get { return label != null && label.Password; } }

        protected override void Start()
        {
            Init();
            if (!Saves || !PlayerPrefs.HasKey(prefsKey))
                return;
            if (IsPassword)
                PlayerPrefs.DeleteKey(prefsKey);
            else
                SetText(PlayerPrefs.GetString(prefsKey));
        }

        public void SaveText()
        {
            if (!Saves)
                return;
            if (IsPassword)
            {
                PlayerPrefs.DeleteKey(prefsKey);
                return;
            }
            if (!PlayerPrefs.TrySetSetString(prefsKey, text))
                Debug.LogWarningWithContext("The text field's text could not be kept in the player preferences", this);
        }

        void OnSubmit() { SaveText(); }
    }
}
