// The battle's record of one fighter: its root object and the components on it, its 64-bit id and
// its flags, and the operations that fan values out to those components. Any component may be
// missing; every step tests its reference first.
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorObjectPojo_kx
    {
        public ActorBehaviour behaviour;
        public ActorGaugeComponent gauge;
        public GameObject rootObject;
        public SpriteRenderer spriteRenderer;
        public SpriteAnimation spriteAnimation;
        public bool visible = true;
        public long id;
        // The configuration id of the actor's record (a 32-bit id, sign-extended).
        public long kindId;
        public bool actionsEnabled;
        // The scene number of the actor's last position event, kept for the registry.
        public int sceneNumber;
        public bool alive;
        // The goods this actor has collected (amount pickups).
        public int collectedCount;
        // The value the battle results carry for the local actor (0 unless set).
        public int resultValue;
        // The companion that trails the actor; none for most actors.
        public Follower follower;
        // The fighter's record that InitComponents was given.
        public PlayerPojo_kx ownerRecord;
        // The name label over the actor on a field; none in battle.
        public NameLabel label;
        // The name plate over the actor; set by the creator.
        public ActorHeadBar headBar;
        // The two look names the actor wears, and whether its textures are kept as they are.
        public string lookA, lookB;
        public bool keepTextures;

        // Looks the components up on the root object and gives the gauge the record; nothing without
        // a root or a record.
        public void InitComponents(PlayerPojo_kx player)
        {
            if (rootObject == null || player == null)
                return;
            ownerRecord = player;
            if (gauge == null)
                gauge = rootObject.GetComponent<ActorGaugeComponent>();
            if (gauge != null)
                gauge.AssignRecord(player);
            if (spriteRenderer == null)
                spriteRenderer = rootObject.GetComponent<SpriteRenderer>();
            if (behaviour == null)
                behaviour = rootObject.GetComponent<ActorBehaviour>();
            InitSequence(player);
            InitSkillSet(player);
            InitCombatComponents(player);
            InitIdleComponent();
        }

        // The looks complete the record's appearance: the behaviour takes the record's clip set and
        // appearance number with the record's own texture pair and these two looks.
        public void SetLooks(string a, string b, bool keep)
        {
            lookA = a;
            lookB = b;
            keepTextures = keep;
            ApplyLooks();
        }

        // A switched-off sprite animation forgets its clips, so an actor switched on again takes its
        // appearance anew.
        void ApplyLooks()
        {
            if (behaviour != null && ownerRecord != null)
                behaviour.SetupSkin(ownerRecord.clipSetName, ownerRecord.appearanceNumber, ownerRecord.textureSetA1, ownerRecord.textureSetB1,
                    lookA ?? "", lookB ?? "", ownerRecord.titleText, keepTextures, null);
        }

        // The id reaches the behaviour and every component found so far.
        public void SetActorId(long value)
        {
            id = value;
            if (behaviour != null)
                behaviour.actorId = value;
            foreach (ActorComponentBase component in Components())
                if (component != null)
                    component.actorId = value;
        }

        public long GetActorId() { return id; }

        public void SetFlag(bool value)
        {
            alive = value;
            SetActive(value);
            if (value)
                ApplyLooks();
            SetActionsEnabled(alive);
        }

        public bool IsAlive() { return alive; }

        public void SetActive(bool value)
        {
            if (rootObject != null)
                rootObject.SetActiveRecursively(value);
            SetVisible(value);
        }

        public bool IsRootActive() { return rootObject != null && rootObject.activeSelf; }

        public void SetVisible(bool shown)
        {
            if (behaviour != null && behaviour.GetSpriteRenderer() != null)
                behaviour.GetSpriteRenderer().SetVisible(shown);
            if (shown && behaviour != null)
                behaviour.SetActionState(1);
            if (headBar != null)
                headBar.SetShown(shown);
            if (follower != null)
                follower.SetVisible(shown);
            visible = shown;
        }

        public bool IsVisible() { return visible; }

        // The components act only while the actor's actions are enabled; the name plate shows with them.
        public void SetActionsEnabled(bool enabled)
        {
            actionsEnabled = enabled;
            SetComponentsActive(enabled);
            if (headBar != null)
                headBar.SetShown(enabled);
        }

        public bool AreActionsEnabled() { return actionsEnabled; }

        public void SetHidden(bool hidden)
        {
            SetVisible(!hidden);
            SetActionsEnabled(!hidden);
        }

        public SpriteRenderer GetSpriteRenderer() { return spriteRenderer; }

        // The area group is kept by the gauge, which an actor in a group always has.
        public int GetAreaGroup() { return gauge.groupNumber; }
        public void SetAreaGroup(int value) { gauge.groupNumber = value; }

        // Replaces the animation's clips by the pair and plays clipA. The speed reaches only a
        // renderer looked up here; one set before keeps its own.
        public void PlayClipPair(SpriteAnimationClip clipA, SpriteAnimationClip clipB, float speed)
        {
            FindClipPlayers(speed);
            PlayPair(clipA, clipB);
        }

        // As PlayClipPair, playing copies of the clips whose sprites of set A are exchanged for
        // those of set B (item by item); without set B the clips play as they are.
        public void PlayRetexturedClipPair(string setA, string setB, SpriteAnimationClip clipA, SpriteAnimationClip clipB, float speed)
        {
            FindClipPlayers(speed);
            var textures = new SpriteSetSwap();
            textures.LoadSources(setA, "");
            textures.LoadTargets(setB, "");
            PlayPair(clipA != null ? textures.ApplyTo(clipA) : null, clipB != null ? textures.ApplyTo(clipB) : null);
        }

        void FindClipPlayers(float speed)
        {
            if (spriteRenderer == null && rootObject != null)
            {
                spriteRenderer = rootObject.GetComponent<SpriteRenderer>();
                if (spriteRenderer != null)
                    spriteRenderer.playbackSpeed = speed;
            }
            if (spriteAnimation == null && rootObject != null)
                spriteAnimation = rootObject.GetComponent<SpriteAnimation>();
        }

        void PlayPair(SpriteAnimationClip clipA, SpriteAnimationClip clipB)
        {
            if (spriteAnimation == null || clipA == null)
                return;
            spriteAnimation.Clear();
            spriteAnimation.AddClip(clipA, clipA.name);
            if (clipB != null)
                spriteAnimation.AddClip(clipB, clipB.name);
            spriteAnimation.Play(clipA.name);
        }

        // Final: every released reference is dropped, so a second release does nothing more. The
        // root object goes at the end of the frame.
        public void Release()
        {
            if (behaviour != null)
                behaviour.Release();
            behaviour = null;
            ReleaseCombatComponents();
            ReleaseSkillSet();
            ReleaseIdleComponent();
            gauge = null;
            spriteAnimation = null;
            spriteRenderer = null;
            if (label != null)
                Object.DestroyNoDelay(label.GameObjectGetter());
            label = null;
            if (headBar != null)
                Object.DestroyNoDelay(headBar.GameObjectGetter());
            headBar = null;
            // The companion is released once: a second release finds no reference.
            if (follower != null)
                follower.Release();
            follower = null;
            if (rootObject != null)
                Object.DestroyNoDelay(rootObject);
        }
    }
}
