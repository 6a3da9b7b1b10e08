// The client's control of a monster: AI entries from the monster AI table, picked by weight (or by
// id when a battle script triggers one), choose what the monster does next: walk near its target,
// idle, attack with its combo or a skill, retreat, wander, or pick another target. Buff effects are
// shown now and then and when a skill attack starts. This file holds the members, the start-up
// and the set-up; the picks, actions and the per-frame step are in the other MonsterAiController
// files. Times are server milliseconds.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Tables;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class MonsterAiController : ActorComponent
    {
        public const string AppearClip = "appear";

        public string appearClipName = AppearClip;
        public ScaledAmountComponent movement;
        public ComboAttackComponent comboAttack;
        public ActorGaugeComponent gauge;
        public ActorSkillSetComponent skills;
        public ActorSkillComponent effectHolder;
        public int[] entryIds;
        public List<MonsterAIPojo_kx> aiEntries;
        public List<MonsterAiBuffRecord> periodicBuffs, skillBuffs;
        public SkillRecord skillPick;
        public MonsterAIPojo_kx triggeredEntry;
        public ActorObjectPojo_kx target;
        public ViewBounds stageArea;
        public int aiState;
        public bool buffsEnabled;
        public float entryWeightTotal;
        public float idleMs;
        public long idleStartMs;
        public int attacksDone;
        // 0 none, 1 walking to the action point, 2 acting.
        public int phase;
        public int attacksAllowed = 1;
        public bool busy;
        public Vector3 movePoint;
        public long lastDecisionMs;
        public float decisionIntervalMs = 5000f;
        public bool autonomous = true;
        // 2 = wander across the stage once.
        public int wanderMode;
        public float periodicBuffWeightTotal, skillBuffWeightTotal;
        public long buffStartMs;
        public float buffDurationMs;
        public int buffEffectHandle;
        public long nextPeriodicBuffMs, nextSkillBuffMs;
        public int moveId;
        public long lastTriggerMs;
        public float triggerGapMs = 800f;
        public long targetPickMs;
        public float retargetMs = 3000f;
        // True: fights the battle's actors; false: keeps within homeRadius of home.
        public bool aggressive = true;
        public float homeRadius;
        public Vector2 home;
        public PlayerPojo_kx ownerRecord;
        // The controller's own generator, made at start-up unless one was given.
        public AiRandom random;

        static long Now() { return GameEventHub.GetServerTimeMs(); }

        public void Start()
        {
            Init();
            FindStageArea();
            FindSiblings();
            // A monster placed in its entry pose before its first frame keeps that state: it waits
            // there until a player comes within reach.
            if (aiState != 8)
                aiState = 3;
            if (random == null)
                random = AiRandom.FromEngine();
        }

        public void SetRandom(AiRandom generator) { random = generator; }

        void FindStageArea()
        {
            GameObject view = GameObject.Find(ActorBehaviour.ViewObjectName);
            if (view != null)
                stageArea = view.GetComponent<ViewBounds>();
        }

        // The sibling components, each looked up again while missing.
        void FindSiblings()
        {
            if (movement == null)
                movement = GetComponent<ScaledAmountComponent>();
            if (comboAttack == null)
                comboAttack = GetComponent<ComboAttackComponent>();
            if (gauge == null)
                gauge = GetComponent<ActorGaugeComponent>();
            if (skills == null)
                skills = GetComponent<ActorSkillSetComponent>();
        }

        public void LoadEntries(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            entryIds = ParseIdList(text);
            ExlTable table = BattleTableSet.Instance.MonsterAi;
            if (entryIds == null || entryIds.Length == 0 || table == null)
                return;
            if (aiEntries == null)
                aiEntries = new List<MonsterAIPojo_kx>();
            FindSiblings();
            foreach (int id in entryIds)
            {
                MonsterAIPojo_kx entry = ConfigRecordCaches.Filled<MonsterAIPojo_kx>(table, id);
                if (entry == null)
                    continue;
                if (entry.id > 0)
                    entry.remainingUses = entry.maxUses;
                aiEntries.Add(entry);
                if (movement != null)
                    movement.LoadMove(entry.moveId);
                PreloadEntryEffects(entry.id);
            }
            entryWeightTotal = SortEntriesAndTotal(aiEntries);
        }

        // The effects of the entry's id made ready by the effect holder among the actor's children,
        // looked up the first time.
        public void PreloadEntryEffects(int entryId)
        {
            if (effectHolder == null)
                effectHolder = GameObjectGetter().SearchComponentInChildren<ActorSkillComponent>();
            if (effectHolder != null)
                effectHolder.PreloadSkill(entryId);
        }

        public void ResetUses()
        {
            if (aiEntries != null)
                foreach (MonsterAIPojo_kx entry in aiEntries)
                    entry.remainingUses = entry.maxUses;
        }

        public void LoadPeriodicBuffs(string text) { periodicBuffWeightTotal = LoadBuffs(text, false, ref periodicBuffs); }

        public void LoadSkillBuffs(string text) { skillBuffWeightTotal = LoadBuffs(text, true, ref skillBuffs); }

        // The rows of the ids whose kind is 2 (skill) or not; the list's weight total.
        float LoadBuffs(string text, bool skillKind, ref List<MonsterAiBuffRecord> list)
        {
            if (list == null)
                list = new List<MonsterAiBuffRecord>();
            int[] ids = string.IsNullOrEmpty(text) ? null : ParseIdList(text);
            ExlTable table = BattleTableSet.Instance.MonsterAiBuffs;
            if (ids != null && table != null)
                foreach (int id in ids)
                {
                    MonsterAiBuffRecord buff = ConfigRecordCaches.Filled<MonsterAiBuffRecord>(table, id);
                    if (buff != null && (buff.kind == 2) == skillKind)
                        list.Add(buff);
                }
            return SumBuffWeights(list);
        }

        // Sorted by weight, the weights act as chances out of 10000 (the total is at least that).
        public static float SumBuffWeights(List<MonsterAiBuffRecord> list)
        {
            SortByWeight(list, b => b.weight);
            float total = 0f;
            foreach (MonsterAiBuffRecord buff in list)
                total += buff.weight;
            return total < 10000f ? 10000f : total;
        }

        public static float SortEntriesAndTotal(List<MonsterAIPojo_kx> entries)
        {
            SortByWeight(entries, e => e.weight);
            float total = 0f;
            foreach (MonsterAIPojo_kx entry in entries)
                total += entry.weight;
            return total;
        }

        // Ascending by selection sort: each place takes the later item of the strictly smallest weight.
        static void SortByWeight<T>(List<T> items, System.Func<T, int> weight)
        {
            for (int i = 0; i < items.Count; i++)
            {
                int smallest = i;
                for (int j = i + 1; j < items.Count; j++)
                    if (weight(items[j]) < weight(items[smallest]))
                        smallest = j;
                T kept = items[i];
                items[i] = items[smallest];
                items[smallest] = kept;
            }
        }

        public void ClearEntries()
        {
            foreach (var list in new System.Collections.IList[] { skillBuffs, periodicBuffs, aiEntries })
                if (list != null)
                    list.Clear();
            skillBuffs = null;
            periodicBuffs = null;
            aiEntries = null;
            entryIds = null;
        }

        public void SetOwnerRecord(PlayerPojo_kx value)
        {
            ownerRecord = value;
            if (value != null)
                decisionIntervalMs = value.skillTimeSeconds * 1000f;
        }

        public PlayerPojo_kx GetOwnerRecord() { return ownerRecord; }

        public void SetAggressive(bool flag, float radius)
        {
            aggressive = flag;
            if (radius != 0f)
                homeRadius = radius;
        }

        public void RememberHome()
        {
            Vector3 at = Position();
            home = new Vector2(at.x, at.y);
        }

        // Puts the actor at the point, scaled when the scale is above 0, entering with its appear clip.
        public void PlaceAt(int sign, float x, float y, float z, float scale)
        {
            TransformGetter().PositionSetter(new Vector3(x, y, z));
            if (GetActorBehaviour() == null)
                return;
            if (scale > 0f)
                actorBehaviour.SetScale(scale);
            actorBehaviour.PoseScripted(appearClipName, sign, 0f);
            aiState = 8;
        }

        // At the centre of the cell (row, column), both counted from 1.
        public void PlaceOnGrid(int sign, float originX, float originY, float cellWidth, float cellHeight, int row, int column, float scale)
        {
            Vector2 centre = CellCentre(originX, originY, cellWidth, cellHeight, row, column);
            PlaceAt(sign, centre.x, centre.y, Position().z, scale);
        }

        public static Vector2 CellCentre(float originX, float originY, float cellWidth, float cellHeight, int row, int column)
        {
            return new Vector2(originX + (column - 1) * cellWidth + cellWidth / 2f, originY + (row - 1) * cellHeight + cellHeight / 2f);
        }

        public bool GetAutonomous() { return autonomous; }
        public void SetAutonomous(bool value) { autonomous = value; }
        public int GetWanderMode() { return wanderMode; }
        public void SetWanderMode(int value) { wanderMode = value; }
        public int GetAttacksDone() { return attacksDone; }
        public int GetPhase() { return phase; }
        public ActorObjectPojo_kx GetTarget() { return target; }
        // -1 while the actor faces left, else 1.
        public int GetFacingSign() { return GetActorBehaviour() != null && actorBehaviour.facingSign < 0 ? -1 : 1; }
        public void SetTarget(ActorObjectPojo_kx value) { target = value; }

        Vector3 Position() { return TransformGetter().PositionGetter(); }
    }
}
