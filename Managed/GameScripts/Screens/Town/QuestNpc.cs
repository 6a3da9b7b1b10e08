// An NPC figure of the town whose presence follows the quests. Above it a marker shows the best
// quest waiting here (completable here, else acceptable, else in progress); the NPC table's
// conditions cell, pairs of quest id and code, decides whether it stands in the scene at all: for a
// quest in progress or completable codes 3 (show) and 2 (hide) count, for a finished quest every
// code (odd shows). The later list decides, and within a list the pair that stands latest. A talk
// opens the NPC talk panel. A hidden NPC is evaluated again only by a new Init.
using System.Collections.Generic;
using System.Globalization;
using GameScripts.Battle;
using GameScripts.GameData.Quests;
using GameScripts.GameData.Town;
using GameScripts.GameState;
using GameScripts.Screens.SceneScripts;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Screens.Town
{
    public class QuestNpc : SceneNpc
    {
        public const string NoConditions = "none";
        public const string TownObjectName = "Town";
        public const char Separator = ',';

        public Sprite acceptableIcon;
        public Sprite inProgressIcon;
        public Sprite completableIcon;
        public SpriteRenderer marker;
        public PassiveScript markerPartner;
        public SpriteAnimationClip firstClip;
        public new SpriteAnimation animation;
        public SpriteAnimationClip[] clips;
        public bool conditionsMet;

        static GameEventHub Hub { get { return Singleton<GameEventHub>.instance; } }
        static QuestManager Quests { get { return Hub.questManager; } }

        void Start()
        {
            SetUpClips();
            spriteRenderer = GetComponent<SpriteRenderer>();
            Hub.QuestUnlocked += OnQuestEvent;
            Hub.QuestCompleted += OnQuestEvent;
            Hub.Signal114 += OnQuestEvent;
            Hub.Signal115 += OnQuestEvent;
            Hub.QuestStateChanged += OnQuestEvent;
        }

        void OnDestroy()
        {
            Hub.QuestUnlocked -= OnQuestEvent;
            Hub.QuestCompleted -= OnQuestEvent;
            Hub.Signal114 -= OnQuestEvent;
            Hub.Signal115 -= OnQuestEvent;
            Hub.QuestStateChanged -= OnQuestEvent;
        }

        public void Init(int npc)
        {
            npcId = npc;
            SetUpClips();
            UpdateDepth();
            RefreshMarker();
            string[] offset = (TownTables.NpcText(npc, TownTables.MarkerOffsetColumn) ?? "").Split(Separator);
            int x, y;
            if (offset.Length == 2 && marker != null && Parse(offset[0], out x) && Parse(offset[1], out y))
                marker.TransformGetter().LocalPositionSetter(new Vector3(x, y, 0f));
        }

        void SetUpClips()
        {
            animation = GetComponent<SpriteAnimation>();
            clips = animation != null ? animation.Clips : null;
            if (clips == null || clips.Length == 0)
                return;
            firstClip = clips[0];
            animation.Play(firstClip.name);
            animation.defaultClip = firstClip;
        }

        public void OnQuestEvent(int ignored) { RefreshMarker(); }

        public void OnTalk()
        {
            if (PlayerRoster.current != null)
                PlayerRoster.current.OpenPanel<NpcTalkPanel>(OnPanelReady);
        }

        public void OnPanelReady(NpcTalkPanel panel) { panel.Open(npcId); }

        public void RefreshMarker()
        {
            if (!GameObjectGetter().activeSelf)
            {
                HideMarker();
                return;
            }
            UpdateVisibility();
            HideMarker();
            if (!ShowMarkerFor(Quests.completedSet, true, completableIcon, true)
                && !ShowMarkerFor(Quests.acceptableSet, false, acceptableIcon, true))
                ShowMarkerFor(Quests.inProgressSet, false, inProgressIcon, false);
        }

        void HideMarker()
        {
            if (marker == null)
                return;
            marker.GameObjectGetter().SetActive(false);
            marker.enabled = false;
        }

        bool ShowMarkerFor(HashSet<int> set, bool handIn, Sprite icon, bool partnerFlag)
        {
            foreach (int id in set)
            {
                QuestPojo_kx quest = Quests.FindRecordById(id);
                if (quest == null || (handIn ? quest.GetTurnInGiver() : quest.GetGiver()) != npcId)
                    continue;
                if (marker != null)
                {
                    marker.GameObjectGetter().SetActive(true);
                    marker.enabled = true;
                    marker.transforms[0].SetSprite(icon);
                }
                if (markerPartner != null)
                    markerPartner.flag = partnerFlag;
                return true;
            }
            return false;
        }

        public void UpdateVisibility()
        {
            conditionsMet = false;
            string cell = TownTables.NpcText(npcId, TownTables.ConditionsColumn);
            if (!string.IsNullOrEmpty(cell) && cell != NoConditions)
            {
                List<int[]> pairs = Pairs(cell);
                Decide(pairs, Quests.inProgressSet, code => code == 2 || code == 3, code => code == 3);
                Decide(pairs, Quests.completedSet, code => code == 2 || code == 3, code => code == 3);
                Decide(pairs, Quests.submittedSet, code => true, code => code % 2 == 1);
            }
            GameObject town = GameObject.Find(TownObjectName);
            bool shown = town != null && town.activeSelf && conditionsMet;
            GameObjectGetter().SetActive(shown);
            if (spriteRenderer != null)
                spriteRenderer.enabled = shown;
        }

        // Per quest of the list the first pair that counts; the one latest in the cell decides.
        void Decide(List<int[]> pairs, HashSet<int> quests, System.Func<int, bool> counts, System.Func<int, bool> shows)
        {
            int best = -1;
            foreach (int id in quests)
                for (int position = 0; position < pairs.Count; position++)
                {
                    int[] pair = pairs[position];
                    if (pair[0] != id || !counts(pair[1]))
                        continue;
                    if (position > best)
                    {
                        best = position;
                        conditionsMet = shows(pair[1]);
                    }
                    break;
                }
        }

        // The cell's (quest id, code) pairs in order; an entry that is no number ends the list.
        static List<int[]> Pairs(string cell)
        {
            string[] parts = cell.Split(new[] { Separator }, System.StringSplitOptions.RemoveEmptyEntries);
            var pairs = new List<int[]>();
            for (int i = 0; i + 1 < parts.Length; i += 2)
            {
                int quest, code;
                if (!Parse(parts[i], out quest) || !Parse(parts[i + 1], out code))
                {
                    Debug.LogWarningMessage("Quest NPC: the conditions cell \"" + cell + "\" holds an entry that is no number");
                    break;
                }
                pairs.Add(new[] { quest, code });
            }
            return pairs;
        }

        static bool Parse(string text, out int value)
        {
            return int.TryParse(text.Trim(), NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }
    }
}
