// The dialogue text box of a step script and of the battle: it shows a line of the dialogue table,
// typed out one character per interval (the typing time spread over the line), and keeps how long
// the line stays. A box opened with a close callback closes itself when that time is up, or on a
// tap before, hides and runs the callback once.
using System;
using GameScripts.GameData.Quests;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class DialogueBox : MonoBehaviour
    {
        public UITextWidget label;
        public string line = "";
        public float remainingTime;
        public float totalTime;
        // Milliseconds per typed character; 0 shows the whole line at once.
        public float characterInterval;
        public float typedMs;
        public Action closed;

        static DialogueBox()
        {
            BattlePopupEvents.DialogueCalled += ViewCall.Listener<DialogueBox, DialogueCall>((box, call) =>
            {
                if (call.open)
                    box.Open(call.textId, call.typingTime, call.displayTime, call.closed);
            });
        }

        public void Open(int textId, float typingTime, float displayTime, Action onClosed)
        {
            closed = onClosed;
            ShowLine(textId, typingTime, displayTime);
        }

        public void ShowLine(int textId, float typingTime, float displayTime)
        {
            remainingTime = displayTime;
            totalTime = displayTime;
            ExlTable table = QuestTables.Dialogues;
            line = (table != null ? table.GetCell(textId, QuestTables.DialogueTextColumn) as string : null) ?? "";
            ActiveState.SetIfChanged(GameObjectGetter(), true);
            characterInterval = line.Length > 0 ? typingTime / line.Length * 1000f : 0f;
            typedMs = 0f;
            ShowTyped();
        }

        void Update() { Step(Time.deltaTime); }

        public void Step(float deltaTime)
        {
            if (remainingTime > 0f)
            {
                remainingTime -= deltaTime;
                if (remainingTime <= 0f && closed != null)
                {
                    Close();
                    return;
                }
            }
            typedMs += deltaTime * 1000f;
            ShowTyped();
        }

        // Named handler of a tap on the box.
        public void Close()
        {
            Action done = closed;
            closed = null;
            ActiveState.SetIfChanged(GameObjectGetter(), false);
            if (done != null)
                done();
        }

        // The characters typed so far; at least the first, at most the whole line.
        public string Typed()
        {
            if (characterInterval <= 0f || float.IsNaN(characterInterval))
                return line;
            double count = System.Math.Floor(typedMs / characterInterval) + 1;
            return count >= line.Length ? line : line.Substring(0, (int)count);
        }

        void ShowTyped()
        {
            if (label != null)
                label.SetText(Typed());
        }
    }
}
