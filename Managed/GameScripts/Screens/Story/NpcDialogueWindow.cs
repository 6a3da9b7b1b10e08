// The story dialogue box. A talk of the talk table is cut at '{' into lines "<kind>}<text>", a
// character's text starting with "(<NPC id>)"; kind below 0 is the narrator, 1 the player, 2 an
// NPC. Each line types out character by character (markup tags at once), faster for NPC lines. A tap
// completes the line, the next advances; in auto play the window advances by itself and ignores
// taps. The battle stands still from the first line until the talk ends, is cleared or the window
// goes; a line whose kind or NPC id is no number is logged and skipped.
using System;
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Battle;
using GameScripts.GameData.Quests;
using GameScripts.GameData.Town;
using GameScripts.GameState;
using GameScripts.Tables;
using GameScripts.Widgets;
using TarnuEngine;

namespace GameScripts.Screens.Story
{
    public class NpcDialogueWindow : MonoBehaviour
    {
        public const string RemovedLiteral = "\n";
        public const char LineSeparator = '{';
        public const char TextSeparator = '}';
        public static readonly char[] NpcIdBrackets = { '(', ')' };
        public static readonly char[] LineEndLiterals = { '\r', ' ' };
        public static readonly char[] TextStartLiterals = { ' ', ':' };
        public const string PlayerNamePlaceholder = QuestRecord.PlayerNamePlaceholder;
        public const string TagOpen = "[";
        public const string TagClose = "]";
        // A text that is never written to the panels.
        public const string HiddenText = "#";
        public static readonly string[] NoPortrait = { "", "0" };
        public const int NarratorKind = -1;
        public const int PlayerKind = 1;
        public const int NpcKind = 2;
        public const string BadLineText = "Story dialogue: a line whose speaker or NPC id is no number is skipped: ";

        public string[] lines;
        public string currentText;
        public string shownText;
        public BattleController battleController;
        public ActorRegistry battleScene;
        public GameObject backdrop;
        public DialogueSpeakerPanel narratorPanel, playerPanel, npcPanel;
        public Component speakerMark;
        public int lineIndex;
        public bool typing;
        public int speakerKind;
        public int npcId;
        public int typeIndex;
        public long lastCharMs;
        public bool autoPlay;
        public float autoDelay;
        public float autoTimer;
        public float msPerChar = 100.0f;
        public float msPerCharNpc = 50.0f;
        public Dictionary<int, NpcPojo_kx> npcCache = new Dictionary<int, NpcPojo_kx>();
        // Set while this window holds the battle paused.
        bool holdsBattle;

        public bool IsShown() { return GameObjectGetter().activeSelf; }

        public void Begin(int talkId, bool auto)
        {
            autoPlay = auto;
            ExlTable talks = TownTables.Talks;
            if (talkId < 1 || talks == null)
                return;
            lines = null;
            string text = TownTables.TalkText(talkId, TownTables.TalkTextColumn) ?? "";
            if (text.Length == 0)
                return;
            CutLines(text);
            if (lines == null || lines.Length == 0)
                return;
            GameObjectGetter().SetActive(true);
            if (battleController == null && battleScene != null)
                battleController = battleScene.FindController();
            if (battleController != null)
            {
                battleController.SetRunning(BattleController.Paused);
                holdsBattle = true;
            }
            if (battleScene != null)
                battleScene.OnTalkStarted();
            lineIndex = 0;
            SetWindowShown(true);
            ShowFrom(0);
        }

        public void SetTypeSpeed(int talkId, float typeSeconds, float delay)
        {
            autoDelay = autoTimer = delay;
            Begin(talkId, true);
            if (!string.IsNullOrEmpty(currentText))
                msPerChar = typeSeconds / currentText.Length * 1000f;
        }

        public void Next()
        {
            if (!autoPlay)
                Advance();
        }

        public void Clear()
        {
            foreach (DialogueSpeakerPanel panel in new[] { narratorPanel, playerPanel, npcPanel })
                if (panel != null)
                {
                    panel.ClearPortrait();
                    DestroyNoDelay(panel.GameObjectGetter());
                }
            narratorPanel = playerPanel = npcPanel = null;
            if (backdrop != null)
                DestroyNoDelay(backdrop);
            backdrop = null;
            lines = null;
            currentText = shownText = null;
            typing = false;
            ReleaseBattle();
        }

        void OnDestroy() { ReleaseBattle(); }

        void CutLines(string text)
        {
            if (text == null || text.Length <= 1)
                return;
            text = text.Replace(RemovedLiteral, "");
            if (text.Length > 0 && text[0] == LineSeparator)
                text = text.Substring(1);
            lines = text.Split(LineSeparator);
        }

        // Shows the first line from index on that parses; past the last one the talk ends.
        void ShowFrom(int index)
        {
            for (lineIndex = index; lineIndex < lines.Length; lineIndex++)
                if (ShowLine(lines[lineIndex]))
                    return;
            lineIndex = lines.Length - 1;
            EndTalk();
        }

        // False for a line that is no line (ignored, or bad and logged).
        bool ShowLine(string line)
        {
            if (string.IsNullOrEmpty(line))
                return false;
            if (Array.IndexOf(LineEndLiterals, line[line.Length - 1]) >= 0)
                line = line.Substring(0, line.Length - 1);
            string[] pieces = line.Split(TextSeparator);
            if (pieces.Length < 2)
                return false;
            int kind;
            if (!Parse(pieces[0], out kind))
                return Refuse(line);
            string text = pieces[1];
            if (text.Length > 0 && Array.IndexOf(TextStartLiterals, text[0]) >= 0)
                text = text.Substring(1);
            int npc = 0;
            string[] parts = line.Split(NpcIdBrackets);
            if (parts.Length == 3)
            {
                if (!Parse(parts[1], out npc))
                    return Refuse(line);
                text = parts[2];
            }
            if (text.Length == 0)
                return false;
            speakerKind = kind;
            npcId = npc;
            ShowSpeaker(kind, npc, text);
            return true;
        }

        static bool Parse(string text, out int value)
        {
            return int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }

        static bool Refuse(string line)
        {
            Debug.LogWarningMessage(BadLineText + line);
            return false;
        }

        void ShowSpeaker(int kind, int npc, string text)
        {
            string player = QuestRecord.PlayerName();
            currentText = player != null ? text.Replace(PlayerNamePlaceholder, player) : text;
            typeIndex = 0;
            shownText = currentText.Substring(0, 1);
            if (kind < 0)
            {
                Show(narratorPanel, playerPanel, npcPanel, false);
                StartTyping();
            }
            else if (kind == PlayerKind || kind == NpcKind)
            {
                DialogueSpeakerPanel panel = kind == PlayerKind ? playerPanel : npcPanel;
                Show(panel, kind == PlayerKind ? narratorPanel : playerPanel, kind == PlayerKind ? npcPanel : narratorPanel, true);
                ShowCharacter(panel, npc);
                StartTyping();
            }
        }

        void Show(DialogueSpeakerPanel shown, DialogueSpeakerPanel hiddenA, DialogueSpeakerPanel hiddenB, bool withBackdrop)
        {
            if (hiddenA != null)
                hiddenA.SetShown(false);
            if (hiddenB != null)
                hiddenB.SetShown(false);
            WidgetSetters.ActiveTree(backdrop, withBackdrop);
            if (speakerMark != null)
                speakerMark.GameObjectGetter().SetActiveRecursively(withBackdrop);
            if (shown != null)
                shown.SetShown(true);
        }

        void ShowCharacter(DialogueSpeakerPanel panel, int npc)
        {
            if (panel == null)
                return;
            string name, path;
            if (npc == 0)
            {
                name = QuestRecord.PlayerName();
                PlayerPojo_kx template = PlayerTemplate();
                path = template != null ? template.PictureA : null;
            }
            else
            {
                NpcPojo_kx record = Npc(npc);
                name = record != null ? record.GetName() : null;
                path = record != null ? record.portrait : null;
            }
            panel.SetName(name);
            if (panel.portrait == null)
                return;
            bool hasPortrait = path != null && Array.IndexOf(NoPortrait, path) < 0;
            panel.portrait.GameObjectGetter().SetActive(hasPortrait);
            if (hasPortrait)
                panel.SetPortrait(path);
        }

        static PlayerPojo_kx PlayerTemplate()
        {
            var self = Singleton<GameEventHub>.instance.selfInfo as socket_struct.SocketStruct102;
            int row = PlayerPojo_kx.TemplateForClass(self != null ? self.Field5 : -1);
            return row > 0 ? ConfigRecordCaches.Filled<PlayerPojo_kx>(BattleTableSet.Instance.Players, row) : null;
        }

        public NpcPojo_kx Npc(int id)
        {
            NpcPojo_kx record;
            if (!npcCache.TryGetValue(id, out record))
            {
                record = ConfigRecordCaches.Filled<NpcPojo_kx>(TownTables.Npcs, id);
                if (record != null)
                    npcCache[id] = record;
            }
            return record;
        }

        void WriteTexts()
        {
            if (shownText != HiddenText)
                foreach (DialogueSpeakerPanel panel in new[] { narratorPanel, playerPanel, npcPanel })
                    if (panel != null)
                        panel.SetText(shownText);
            lastCharMs = GameEventHub.GetServerTimeMs();
        }

        // The first character stands at once; typing goes on from the second.
        void StartTyping()
        {
            WriteTexts();
            typeIndex = 1;
            typing = typeIndex < currentText.Length;
        }

        void Update() { Step(Time.deltaTime); }

        // One frame of typing and of auto play over the frame time.
        public void Step(float dt)
        {
            if (typing)
                TypeNext();
            if (!autoPlay || !IsShown())
                return;
            if (autoTimer <= 0f)
            {
                autoTimer = autoDelay;
                Advance();
            }
            else
                autoTimer -= dt;
        }

        void TypeNext()
        {
            long now = GameEventHub.GetServerTimeMs();
            if (now - lastCharMs < (npcId > 0 ? msPerCharNpc : msPerChar))
                return;
            shownText += currentText[typeIndex++];
            int open = shownText.LastIndexOf(TagOpen, StringComparison.Ordinal);
            if (open >= 0 && shownText.IndexOf(TagClose, open, StringComparison.Ordinal) < 0)
            {
                while (typeIndex < currentText.Length && shownText.IndexOf(TagClose, open, StringComparison.Ordinal) < 0)
                    shownText += currentText[typeIndex++];
                if (typeIndex < currentText.Length)
                    shownText += currentText[typeIndex++];
            }
            WriteTexts();
            typing = typeIndex < currentText.Length;
        }

        void Advance()
        {
            if (shownText != null && currentText != null && shownText.Length < currentText.Length)
            {
                shownText = currentText;
                WriteTexts();
                typing = false;
            }
            else if (lines != null && lineIndex + 1 < lines.Length)
                ShowFrom(lineIndex + 1);
            else if (IsShown())
                EndTalk();
        }

        void EndTalk()
        {
            SetWindowShown(false);
            autoPlay = false;
            ReleaseBattle();
            if (battleScene != null)
                battleScene.OnTalkEnded();
        }

        // The battle runs again unless the scene keeps it still after a talk.
        void ReleaseBattle()
        {
            if (!holdsBattle)
                return;
            holdsBattle = false;
            if (battleController != null && (battleScene == null || !battleScene.keepPausedAfterTalk))
                battleController.SetRunning(BattleController.Running);
        }

        void SetWindowShown(bool shown)
        {
            if (IsShown() != shown)
                GameObjectGetter().SetActiveRecursively(shown);
        }
    }
}
