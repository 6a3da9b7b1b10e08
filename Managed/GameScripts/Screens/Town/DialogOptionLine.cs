// One selectable line of an NPC dialog: a quest (its kind and state marked in colour), a plain text
// or one of the NPC's functions. A tap disables the line until the dialog sets it up again and tells
// the dialog either the quest (OnQuestChosen; OnReplyChosen for a line without one) or, with the
// function id left in the hub's SelectedDialogOption, that a function was chosen (OnFunctionChosen).
using GameScripts.GameData.Quests;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Town
{
    public class DialogOptionLine : MonoBehaviour
    {
        public const string QuestChosenMessage = "OnQuestChosen";
        public const string FunctionChosenMessage = "OnFunctionChosen";
        // A line without a quest (the reply line of a scripted talk) reports without an argument:
        // the engine calls no one-argument method with none.
        public const string ReplyChosenMessage = "OnReplyChosen";
        public const string OpeningText = "[ffd200]";
        // White: the option lines stand on a green face.
        public const string SecondOpeningText = "[ffffff]";
        public const string ClosingText = "[-]";
        public const int MainQuestText = 3013;
        public const int SideQuestText = 3014;
        public const int AcceptableText = 3010;
        public const int InProgressText = 3011;
        public const int CompletableText = 3012;
        public const int FirstOptionText = 3027;
        public const int SecondOptionText = 3028;
        // The captions of the later functions (union 3, mail 4, rooms 5, storage 6, team battles 7) follow this id.
        public const int LaterFunctionTextBase = 31500;
        const int DontRequireReceiver = 1;

        public QuestPojo_kx data;
        public Component owner;
        public UITextWidget label;
        public int optionType;
        // The widest the caption stands (0: any width); a longer one is drawn smaller to fit.
        public float captionWidth;
        float captionScale;

        static string Text(int id) { return ExlTableSet.GetTextOr(id, ""); }

        public void SetQuest(QuestPojo_kx quest)
        {
            EnableCollider(true);
            string text;
            switch (quest.GetKind())
            {
            case 1: text = OpeningText + Text(MainQuestText) + quest.GetName() + ClosingText; break;
            case 2: text = OpeningText + Text(SideQuestText) + quest.GetName() + ClosingText; break;
            default: text = quest.GetName(); break;
            }
            switch (quest.GetState())
            {
            case QuestManager.Acceptable: text += OpeningText + Text(AcceptableText) + ClosingText; break;
            case QuestManager.InProgress: text += Text(InProgressText); break;
            case QuestManager.Completed: text += SecondOpeningText + Text(CompletableText) + ClosingText; break;
            }
            SetLabel(text);
            data = quest;
        }

        public void SetText(string text)
        {
            EnableCollider(true);
            SetLabel(text);
        }

        // The line takes taps again with what it shows (the reply line while the NPC speaks on).
        public void Rearm() { EnableCollider(true); }

        public void SetOption(int type)
        {
            EnableCollider(true);
            if (type == 1)
                SetLabel(Text(FirstOptionText));
            else if (type == 2)
                SetLabel(Text(SecondOptionText));
            else if (type > 2)
                // The later functions (union, mail, rooms) name themselves too rather than keep an old label.
                SetLabel(Text(LaterFunctionTextBase + type));
            optionType = type;
        }

        public void OnClick()
        {
            EnableCollider(false);
            if (optionType <= 0)
                Tell(data != null ? QuestChosenMessage : ReplyChosenMessage, data);
            else
            {
                GameEventHub.SelectedDialogOption = optionType;
                Tell(FunctionChosenMessage, null);
            }
            optionType = 0;
        }

        void Tell(string message, object argument)
        {
            if (owner != null)
                owner.SendMessage(message, argument, DontRequireReceiver);
        }

        void SetLabel(string text)
        {
            WidgetSetters.TextOrKeep(label, text);
            FitLabel();
        }

        void FitLabel()
        {
            if (label == null || captionWidth <= 0f)
                return;
            Transform placed = label.TransformGetter();
            if (captionScale <= 0f)
                captionScale = placed.LocalScaleGetter().y;
            float width = label.GetUnitSize().x * captionScale;
            float scale = width > captionWidth ? captionScale * captionWidth / width : captionScale;
            placed.LocalScaleSetter(new Vector3(scale, scale, 1f));
        }

        void EnableCollider(bool on)
        {
            Collider collider = GetComponent<Collider>();
            if (collider != null)
                collider.enabled = on;
        }
    }
}
