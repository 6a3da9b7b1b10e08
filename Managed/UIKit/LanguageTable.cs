// The scene's table of interface texts: one text asset per language (named after it) of
// "key = value" lines. The chosen language is loaded into a map, remembered in the player
// preferences, and announced to every object of the scene.
using System.Collections.Generic;
using TarnuEngine;

namespace UIKit
{
    // The kit's localization table (UILocalization).
    public class LanguageTable : MonoBehaviour
    {
        public const string PreferenceKey = "UIKit.Language";
        // Sent to every object, with the table, after a language was loaded.
        public const string LanguageChangedMessage = "OnLanguageChanged";

        static LanguageTable instance;

        [SerializeField] TextAsset[] languages;
        Dictionary<string, string> entries = new Dictionary<string, string>();
        string currentLanguage = "";
        [SerializeField] string startingLanguage;

        public static LanguageTable Instance { get { return instance; } }

        public TextAsset[] Languages
        {
            get { return languages; }
            set { languages = value; }
        }

        public string StartingLanguage
        {
            get { return startingLanguage; }
            set { startingLanguage = value; }
        }

        // The text of the key in the current language; the key itself when it has none.
        public string Get(string key)
        {
            string value;
            return key != null && entries.TryGetValue(key, out value) ? value : key;
        }

        // Chooses a language on first use: the remembered one, the starting one, else the first.
        public string CurrentLanguage
        {
            get
            {
                if (!string.IsNullOrEmpty(currentLanguage))
                    return currentLanguage;
                SetLanguage(PlayerPrefs.GetString(PreferenceKey, ""));
                if (string.IsNullOrEmpty(currentLanguage))
                    SetLanguage(startingLanguage);
                if (string.IsNullOrEmpty(currentLanguage) && languages != null && languages.Length > 0 && languages[0] != null)
                    SetLanguage(languages[0].name);
                return currentLanguage;
            }
        }

        // Loads the language of that name. An empty name, or one no asset has, forgets the remembered
        // choice (an empty name also empties the texts); the texts loaded before stay otherwise.
        public void SetLanguage(string name)
        {
            if (languages == null || name == currentLanguage)
                return;
            if (string.IsNullOrEmpty(name))
            {
                entries.Clear();
                PlayerPrefs.DeleteKey(PreferenceKey);
                return;
            }
            foreach (TextAsset asset in languages)
            {
                if (asset != null && asset.name == name)
                {
                    Load(asset);
                    return;
                }
            }
            PlayerPrefs.DeleteKey(PreferenceKey);
        }

        public void Load(TextAsset asset)
        {
            currentLanguage = asset.name;
            if (!PlayerPrefs.TrySetSetString(PreferenceKey, currentLanguage))
                Debug.LogWarningMessage("The interface language could not be remembered in the player preferences");
            entries = new TextLineReader(asset).ReadDictionary();
            UIKitTools.BroadcastToAll(LanguageChangedMessage, this);
        }

        // The first table to wake serves the scene.
        protected void Awake()
        {
            if (instance == null)
                instance = this;
        }

        protected void OnDestroy()
        {
            if (instance == this)
                instance = null;
        }
    }
}
