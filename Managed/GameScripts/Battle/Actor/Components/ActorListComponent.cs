// The timed effects acting on a battle actor: an effect changes one attribute of the actor (or runs
// one action of a sibling component) when the server announces it, is stamped with the server time
// and kept in the list, and reverts its change when its duration has run out. A full list refuses
// an effect before it changes anything.
using System.Collections.Generic;
using GameScripts.GameState;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorListComponent : ActorComponent
    {
        public const string FullListText = "Timed effects: the list is full, refused effect ";
        // The effect kind that reaches an actor lying on the ground.
        public static readonly int FollowUpEffectId;

        public List<ListEntryConfig> effects;
        public GameObject attachedObject;
        public SpriteTransform anchorPart;
        public string anchorName;
        public ScaledAmountComponent scaledAmount;
        public ActorSkillComponent factorComponent;
        public ActorGaugeComponent gauge;
        public int maxEffects = 20;
        public float anchorOffsetX, anchorOffsetY;

        static ActorListComponent() { FollowUpEffectId = 21000; }

        public void Start() { Init(); }

        public void Update()
        {
            UpdateEffects();
            RefreshAnchor();
        }

        public void ShowList(HitEffectEntry notice)
        {
            if (notice == null || notice.kind <= 0)
                return;
            ListEntryConfig record = BuildEffect(notice);
            if (record != null)
                ApplyEffect(record);
        }

        public ListEntryConfig BuildEffect(HitEffectEntry notice)
        {
            if (notice == null || notice.kind <= 0 || EnsureRegistry() == null)
                return null;
            ListEntryConfig record = actorRegistry.CreateListEntryRecord(notice.kind);
            if (record != null)
                record.ApplyHitEffect(notice);
            return record;
        }

        public void EnsureComponents()
        {
            if (scaledAmount == null)
                scaledAmount = GetComponent<ScaledAmountComponent>();
            if (factorComponent == null)
                factorComponent = GetComponent<ActorSkillComponent>();
            if (gauge == null)
                gauge = GetComponent<ActorGaugeComponent>();
            if (effects == null)
                effects = new List<ListEntryConfig>();
        }

        public ListEntryConfig FindEffectById(int id) { return Find(e => e.EffectId == id, id); }

        public ListEntryConfig FindEffectByType(int type) { return Find(e => e.EffectType == type, type); }

        ListEntryConfig Find(System.Predicate<ListEntryConfig> match, int key)
        {
            if (key <= 0 || effects == null)
                return null;
            return effects.Find(e => e != null && match(e));
        }

        bool IsFull() { return effects != null && effects.Count >= maxEffects; }

        // A record joins only while the list has room; callers test IsFull first, so nothing is applied
        // that could not be kept.
        public bool AddEffect(ListEntryConfig record)
        {
            if (effects == null)
                effects = new List<ListEntryConfig>();
            if (record == null || record.EffectId <= 0 || IsFull())
                return false;
            effects.Add(record);
            return true;
        }

        public void RemoveEffect(ListEntryConfig record)
        {
            if (effects != null)
                effects.Remove(record);
        }

        public void UpdateEffects()
        {
            if (effects == null)
                return;
            for (int i = 0; i < effects.Count; i++)
                CheckExpiry(effects[i]);
        }

        static bool HasExpired(ListEntryConfig record)
        {
            float elapsed = GameEventHub.GetServerTimeMs() - record.StartTimeMs;
            return elapsed > record.DurationSeconds * 1000f;
        }

        void Stamp(ListEntryConfig record) { record.StartTimeMs = GameEventHub.GetServerTimeMs(); }

        void Keep(ListEntryConfig record)
        {
            Stamp(record);
            AddEffect(record);
        }

        void Replace(ListEntryConfig record)
        {
            ListEntryConfig older = FindEffectByType(record.EffectType);
            if (older != null)
                RemoveEffect(older);
            Keep(record);
        }

        public void StopAttachedEffect()
        {
            if (attachedObject != null && attachedObject.activeSelf)
                attachedObject.SetActive(false);
        }

        public void Release()
        {
            scaledAmount = null;
            factorComponent = null;
            gauge = null;
            if (effects != null)
            {
                for (int i = 0; i < effects.Count; i++)
                    effects[i] = null;
                effects.Clear();
                effects = null;
            }
            attachedObject = null;
            anchorPart = null;
            Destroy(GameObjectGetter(), 0f);
        }
    }
}
