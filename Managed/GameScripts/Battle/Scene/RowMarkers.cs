// The fight's depth rows made visible: a shadow under every fighter on the field, lit under the
// local hero and under each enemy that stands on his row, within the depth his first blow's hit
// box reaches (its hit height about his feet), so that a player sees whom a blow can land on.
// The marks are drawn behind every fighter and follow their feet each frame.
using System.Collections.Generic;
using SpriteAnim;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public class RowMarkers : MonoBehaviour
    {
        public const string ShadowClipPath = "effects/row_shadow";
        public const string MarkClipPath = "effects/row_mark";
        // The width of the clips' ellipse in units at scale 1, and its share of a body's width.
        public const float ClipWidth = 58f, BodyShare = 1.1f;
        // Behind every fighter (their depths run from 0 to 500).
        public const int MarkDepth = 511;

        // A sprite with its animation, cloned for each fighter.
        public GameObject prefab;

        readonly Dictionary<ActorObjectPojo_kx, SpriteAnimation> marks = new Dictionary<ActorObjectPojo_kx, SpriteAnimation>();
        readonly Dictionary<ActorObjectPojo_kx, bool> lit = new Dictionary<ActorObjectPojo_kx, bool>();
        readonly HashSet<ActorObjectPojo_kx> seen = new HashSet<ActorObjectPojo_kx>();
        readonly List<ActorObjectPojo_kx> gone = new List<ActorObjectPojo_kx>();
        SpriteAnimationClip shadowClip, markClip;

        void Start()
        {
            shadowClip = BattleClipLoader.Load(ShadowClipPath);
            markClip = BattleClipLoader.Load(MarkClipPath);
            if (prefab == null || shadowClip == null || markClip == null)
                Debug.LogErrorMessage("The row marks have no prefab or no clips at " + ShadowClipPath + " and " + MarkClipPath);
        }

        void LateUpdate()
        {
            ActorRegistry registry = ActorRegistry.current;
            seen.Clear();
            if (registry != null && prefab != null && shadowClip != null && markClip != null)
            {
                ActorObjectPojo_kx hero = registry.scene.localActor;
                var row = new HeroRow(hero);
                Mark(registry.scene.playerActors, hero, row, false);
                Mark(registry.scene.monsterActors, hero, row, true);
            }
            HideUnseen();
        }

        void Mark(Dictionary<long, ActorObjectPojo_kx> actors, ActorObjectPojo_kx hero, HeroRow row, bool enemies)
        {
            if (actors == null)
                return;
            foreach (ActorObjectPojo_kx actor in actors.Values)
            {
                if (!OnField(actor))
                    continue;
                seen.Add(actor);
                Place(actor, actor == hero || (enemies && row.Holds(actor)));
            }
        }

        static bool OnField(ActorObjectPojo_kx actor)
        {
            return actor != null && actor.alive && actor.rootObject != null && actor.rootObject.activeInHierarchy;
        }

        public static bool OnHeroRow(ActorObjectPojo_kx hero, ActorObjectPojo_kx actor) { return OnField(actor) && new HeroRow(hero).Holds(actor); }

        // As a blow's box tests a body: the box reaches half the first combo step's hit height
        // about the hero's feet, and the target's body rises from its own feet by its height, so
        // a fighter a little in front of the hero is on his row too. Taken once a frame for every
        // fighter: none while the hero is off the field or has no first step.
        struct HeroRow
        {
            readonly AttackPojo_kx step;
            readonly float feet;

            public HeroRow(ActorObjectPojo_kx hero)
            {
                step = null;
                feet = 0f;
                if (!OnField(hero))
                    return;
                ComboAttackComponent combo = hero.rootObject.GetComponent<ComboAttackComponent>();
                step = combo != null ? combo.GetStep(0) : null;
                if (step != null)
                    feet = hero.rootObject.transform.PositionGetter().y;
            }

            // For a fighter on the field.
            public bool Holds(ActorObjectPojo_kx actor)
            {
                if (step == null)
                    return false;
                float dy = actor.rootObject.transform.PositionGetter().y - feet;
                float body = actor.ownerRecord != null ? actor.ownerRecord.bodyHeight : 0f;
                return dy <= step.hitHeight / 2f && dy >= -step.hitHeight / 2f - body;
            }
        }

        void Place(ActorObjectPojo_kx actor, bool onRow)
        {
            SpriteAnimation mark;
            if (!marks.TryGetValue(actor, out mark) || mark == null)
            {
                mark = MakeMark();
                if (mark == null)
                    return;
                marks[actor] = mark;
                lit.Remove(actor);
            }
            GameObject holder = mark.GameObjectGetter();
            if (!holder.activeSelf)
                holder.SetActive(true);
            Transform placed = holder.transform;
            placed.PositionSetter(actor.rootObject.transform.PositionGetter());
            PlayerPojo_kx record = actor.ownerRecord;
            float scale = (record != null && record.bodyWidth > 0 ? record.bodyWidth : ClipWidth) * BodyShare / ClipWidth;
            placed.LocalScaleSetter(new Vector3(scale, scale, 1f));
            bool wasLit;
            if (!lit.TryGetValue(actor, out wasLit) || wasLit != onRow)
            {
                mark.Play((onRow ? markClip : shadowClip).name);
                lit[actor] = onRow;
            }
        }

        SpriteAnimation MakeMark()
        {
            var made = Object.Clone(prefab) as GameObject;
            if (made == null)
                return null;
            made.transform.parent = TransformGetter();
            SpriteAnimation animation = made.GetComponent<SpriteAnimation>();
            SpriteRenderer sprite = made.GetComponent<SpriteRenderer>();
            if (animation == null || sprite == null)
                return null;
            sprite.depthOrder = MarkDepth;
            animation.AddClip(shadowClip);
            animation.AddClip(markClip);
            return animation;
        }

        // Marks of fighters that fell or left are hidden, and forgotten once their fighter is.
        void HideUnseen()
        {
            gone.Clear();
            foreach (KeyValuePair<ActorObjectPojo_kx, SpriteAnimation> entry in marks)
            {
                if (seen.Contains(entry.Key) || entry.Value == null)
                    continue;
                GameObject holder = entry.Value.GameObjectGetter();
                if (holder.activeSelf)
                    holder.SetActive(false);
                if (entry.Key.rootObject == null)
                    gone.Add(entry.Key);
            }
            foreach (ActorObjectPojo_kx actor in gone)
            {
                Object.DestroyNoDelay(marks[actor].GameObjectGetter());
                marks.Remove(actor);
                lit.Remove(actor);
            }
        }
    }
}
