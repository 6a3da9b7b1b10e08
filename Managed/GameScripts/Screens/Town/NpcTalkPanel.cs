// The town's NPC conversation panel. Opened for an NPC it shows the name, portrait and greeting and
// either the NPC's functions or its quests on the option rows (completable here first, then
// acceptable, then in progress; main quests before side quests). A chosen quest's talk plays line
// by line, the player's lines on row 0, and ends by asking the server to accept (10704) or to hand in
// (10705) the quest. A talk goal of a quest in progress plays at once. The panel follows the quest
// events 114 and 115 and shows its menu again or closes when the NPC has nothing more.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.GameData.Quests;
using GameScripts.GameData.Town;
using GameScripts.GameState;
using GameScripts.Screens.Common;
using GameScripts.Widgets;
using TarnuEngine;
using UIKit;

namespace GameScripts.Screens.Town
{
    public class NpcTalkPanel : MonoBehaviour
    {
        public const int NoTalk = -1;
        public const string ReplyPrefix = "[c8c8c8]";
        public const string ReplySuffix = DialogOptionLine.ClosingText;
        public const string PanelTag = "NpcTalkPanel";
        public const string FunctionSeparator = ",";

        public List<QuestDialogueLine> talkLines;
        public UITextureWidget portrait;
        public DialogOptionLine[] optionRows;
        public UITextWidget talkText;
        public UITextWidget nameText;
        public int lineIndex;
        public int talkId = NoTalk;
        public int npcId;
        public int nextRow;
        public bool closeOnTouch;
        public int lastTouchCount;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static QuestManager Quests { get { return Hub.questManager; } }

        void Start()
        {
            Hub.Signal114 += OnQuestListsChanged;
            Hub.Signal115 += OnQuestListsChanged;
        }

        void OnDestroy()
        {
            Hub.Signal114 -= OnQuestListsChanged;
            Hub.Signal115 -= OnQuestListsChanged;
            ReleasePortrait();
        }

        void Update()
        {
            if (!closeOnTouch)
                return;
            int touches = Input.touchCount;
            if (touches > 0 && lastTouchCount == 0)
                GameObjectGetter().SetActiveRecursively(false);
            lastTouchCount = touches;
        }

        public void Open(int npc)
        {
            // The open chat folds: it would lie over the talk.
            GameEventHub.RaiseChatHideRequest();
            closeOnTouch = false;
            talkLines = null;
            lineIndex = 0;
            nextRow = 0;
            foreach (DialogOptionLine row in optionRows)
                if (row.GameObjectGetter().activeSelf)
                    row.GameObjectGetter().SetActiveRecursively(false);
            npcId = npc;
            WidgetSetters.Text(nameText, TownTables.NpcText(npc, TownTables.NameColumn));
            PortraitTexture.Show(portrait, TownTables.NpcText(npc, TownTables.PortraitColumn));
            if (Quests.TryGetTalkGoal(npc, out talkId))
            {
                talkLines = QuestRecord.ParseDialogue(TownTables.TalkText(talkId, TownTables.TalkTextColumn));
                Activate(optionRows[0]);
                OnQuestChosen(null);
            }
            else
                ShowNpcMenu();
        }

        public void ShowNpcMenu()
        {
            int greeting = TownTables.NpcInt(npcId, TownTables.GreetingTalkColumn);
            string text = TownTables.TalkText(greeting, TownTables.GreetingTextColumn);
            if (text == null)
                return;
            text = text.Substring(text.IndexOf('}') + 1);
            string player = QuestRecord.PlayerName();
            WidgetSetters.Text(talkText, player != null ? text.Replace(QuestRecord.PlayerNamePlaceholder, player) : text);
            string[] functions = (TownTables.NpcText(npcId, TownTables.FunctionListColumn) ?? "").Split(FunctionSeparator[0]);
            int first;
            if (functions.Length >= 1 && int.TryParse(functions[0], NumberStyles.Integer, CultureInfo.InvariantCulture, out first) && first > 0)
            {
                // A list longer than the rows shows as many entries as there are rows.
                for (int i = 0; i < functions.Length && i < optionRows.Length; i++)
                {
                    int function;
                    int.TryParse(functions[i], NumberStyles.Integer, CultureInfo.InvariantCulture, out function);
                    Activate(optionRows[i]);
                    optionRows[i].SetOption(function);
                }
                return;
            }
            nextRow = 0;
            ListQuests();
            lineIndex = 0;
        }

        public void ListQuests()
        {
            var quests = new List<QuestPojo_kx>();
            foreach (HashSet<int> set in new[] { Quests.completedSet, Quests.acceptableSet, Quests.inProgressSet })
                for (int kind = 1; kind <= 2; kind++)
                    foreach (int id in set)
                    {
                        QuestPojo_kx quest = Quests.FindRecordById(id);
                        if (quest != null && quest.GetKind() == kind && AtThisNpc(quest, set == Quests.completedSet))
                            quests.Add(quest);
                    }
            int shown = 0;
            for (; shown < quests.Count && shown < optionRows.Length; shown++)
                AddQuestRow(quests[shown]);
            if (shown == 0)
                closeOnTouch = true;
        }

        bool AtThisNpc(QuestPojo_kx quest, bool handIn) { return (handIn ? quest.GetTurnInGiver() : quest.GetGiver()) == npcId; }

        public void AddQuestRow(QuestPojo_kx quest)
        {
            Activate(optionRows[nextRow]);
            optionRows[nextRow].SetQuest(quest);
            nextRow++;
        }

        // Row 0 without a quest: the next step of a scripted talk.
        public void OnReplyChosen() { OnQuestChosen(null); }

        // Row 0 reports its quest here; a scripted talk starts with none.
        public void OnQuestChosen(QuestPojo_kx quest)
        {
            if (lineIndex == 0)
            {
                for (int i = 1; i < optionRows.Length; i++)
                    optionRows[i].GameObjectGetter().SetActiveRecursively(false);
                if (quest != null)
                {
                    optionRows[0].SetQuest(quest);
                    if (talkId == NoTalk)
                        talkLines = TalkOf(quest) ?? talkLines;
                }
                ShowLine(lineIndex++);
                ShowLine(lineIndex++);
                optionRows[0].Rearm();
            }
            else if (talkLines != null && lineIndex < talkLines.Count)
            {
                ShowLine(lineIndex++);
                if (lineIndex < talkLines.Count && talkLines[lineIndex].speaker != talkLines[lineIndex - 1].speaker)
                    ShowLine(lineIndex++);
                // A step of the NPC's words alone leaves row 0 as it was: it must take the next tap.
                optionRows[0].Rearm();
            }
            else if (talkId != NoTalk)
            {
                // The scripted talk is over: a quest chosen next plays its own talk.
                talkId = NoTalk;
                OnQuestListsChanged(-1);
                talkLines = null;
                lineIndex = 0;
            }
            else
                EndQuestTalk(quest);
        }

        static List<QuestDialogueLine> TalkOf(QuestPojo_kx quest)
        {
            switch (quest.GetState())
            {
            case QuestManager.Acceptable: return quest.GetFirstDialogue();
            case QuestManager.InProgress: return quest.GetSecondDialogue();
            case QuestManager.Completed: return quest.GetThirdDialogue();
            default: return null;
            }
        }

        void EndQuestTalk(QuestPojo_kx quest)
        {
            int state = quest != null ? quest.GetState() : 0;
            if (state == QuestManager.Acceptable || state == QuestManager.Completed)
            {
                if (state == QuestManager.Acceptable)
                    Quests.RequestAccept(quest.GetId());
                else
                    Quests.RequestSubmit(quest.GetId());
                talkLines = null;
                lineIndex = 0;
            }
            else if (Quests.HasAcceptableQuestAt(npcId))
                ShowNpcMenu();
            else
                GameObjectGetter().SetActiveRecursively(false);
        }

        public void ShowLine(int index)
        {
            if (talkLines == null || index >= talkLines.Count)
                return;
            QuestDialogueLine line = talkLines[index];
            if (line.speaker == 0)
                optionRows[0].SetText(ReplyPrefix + line.text + ReplySuffix);
            else
                WidgetSetters.Text(talkText, line.text);
        }

        public void OnQuestListsChanged(int ignored)
        {
            if (!GameObjectGetter().activeSelf)
                return;
            if (Quests.HasAcceptableQuestAt(npcId) || Quests.HasCompletedQuestAt(npcId))
                ShowNpcMenu();
            else
                GameObjectGetter().SetActiveRecursively(false);
        }

        public void OnFunctionChosen()
        {
            GameObjectGetter().SetActiveRecursively(false);
            GameEventHub.RaisePanelSignal(PanelTag);
        }

        void ReleasePortrait() { PortraitTexture.Release(portrait); }

        static void Activate(DialogOptionLine row)
        {
            if (!row.GameObjectGetter().activeSelf)
                row.GameObjectGetter().SetActiveRecursively(true);
        }
    }
}
