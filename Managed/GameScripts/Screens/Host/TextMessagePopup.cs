// The text popup and the confirmation popup of the main screen: a text, the text id and style it
// came with, and whether it asks for a confirmation. A text (not a confirmation) given a showing
// time goes away by itself once that time has passed. A text's emoticon codes show as the chat
// shows them: the chat's emoticon sprite (loaded by path on first need) over the code's filler.
using System.Collections.Generic;
using GameScripts.Screens.Chat;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Host
{
    public class TextMessagePopup : MonoBehaviour
    {
        public UITextWidget label;
        public int textId;
        public int style;
        public bool confirmation;
        // Seconds a text stays up; 0 keeps it until it is hidden.
        public float shownSeconds;
        public float shownFor;
        // None: the codes show as they are.
        public string emoticonPrefabPath = "";
        public GameObject emoticonPrefab;

        readonly List<GameObject> emoticons = new List<GameObject>();

        public void Show(int id, object argument, int shownStyle, bool confirm)
        {
            textId = id;
            style = shownStyle;
            confirmation = confirm;
            shownFor = 0f;
            if (label != null && argument != null)
                ShowText(argument.ToString());
            GameObject shown = GameObjectGetter();
            if (!shown.activeSelf)
                shown.SetActiveRecursively(true);
        }

        public void ShowAtDefault(int id, string text, int shownStyle) { Show(id, text, shownStyle, false); }

        // A text without known codes keeps its markup; one with codes shows without it, as a chat line.
        void ShowText(string text)
        {
            foreach (GameObject emoticon in emoticons)
                Object.DestroyNoDelay(emoticon);
            emoticons.Clear();
            ChatTextFormatter formatter = ChatTextFormatter.Shared;
            string shown = formatter.ExtractEmoticons(text);
            if (formatter.marks.Count == 0 || EmoticonPrefab() == null)
            {
                label.SetText(text);
                return;
            }
            label.SetText(shown);
            UIBitmapFont font = label.GetFont();
            float left = label.GetPivotOffset().x * ChatTextFormatter.MeasureWidth(shown, int.MaxValue, font);
            foreach (EmoticonMark mark in formatter.marks)
            {
                float x = left + ChatTextFormatter.MeasureWidth(shown, mark.position, font);
                emoticons.Add(ChatTextFormatter.CloneEmoticon(emoticonPrefab, mark.spriteName,
                    new Vector3(x, ChatTextFormatter.EmoticonRaise, 0f), label.TransformGetter()));
            }
        }

        GameObject EmoticonPrefab()
        {
            if (emoticonPrefab == null && !string.IsNullOrEmpty(emoticonPrefabPath))
                emoticonPrefab = ScreenResources.LoadPrefab(emoticonPrefabPath);
            return emoticonPrefab;
        }

        void Update() { Tick(Time.deltaTime); }

        public void Tick(float frameTime)
        {
            if (confirmation || shownSeconds <= 0f)
                return;
            shownFor += frameTime;
            if (shownFor >= shownSeconds)
                GameObjectGetter().SetActiveRecursively(false);
        }
    }
}
