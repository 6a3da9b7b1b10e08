// The base of every component of a battle actor: what the actor's components share (its id, side,
// attribute record and flags), the cached companions on the same object (sprite animation, sprite
// renderer, ActorBehaviour; a destroyed one is looked up again), showing and hiding the actor, and
// the id lists of configuration texts.
using SpriteAnim;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class ActorComponentBase : MonoBehaviour
    {
        public const string BadIdText = "An id list holds a part that is no number, read as 0: ";

        public SpriteAnimation spriteAnimation;
        public SpriteRenderer spriteRenderer;
        public char[] idSeparators;
        public ActorBehaviour actorBehaviour;
        public PlayerPojo_kx record;
        public long actorId;
        public bool reportsEvents;
        // The actor record's shared flag (the engine's own active is the object's).
        public bool actorActive;
        // 1 or 2; the registry keeps each side's actors in a table of their own.
        public int side;
        public bool auxFlag;

        public PlayerPojo_kx GetRecord() { return record; }
        public void SetRecord(PlayerPojo_kx value) { record = value; }
        public long GetActorId() { return actorId; }
        public void SetActorId(long id) { actorId = id; }
        public bool GetReportsEvents() { return reportsEvents; }
        public void SetReportsEvents(bool value) { reportsEvents = value; }
        public bool GetActive() { return actorActive; }
        public void SetActive(bool value) { actorActive = value; }
        public int GetSide() { return side; }
        public void SetSide(int value) { side = value; }
        public bool GetAuxFlag() { return auxFlag; }
        public void SetAuxFlag(bool value) { auxFlag = value; }

        public void SetSpriteRenderer(SpriteRenderer renderer) { spriteRenderer = renderer; }

        public SpriteRenderer GetSpriteRenderer()
        {
            if (spriteRenderer == null)
                spriteRenderer = GetComponent<SpriteRenderer>();
            return spriteRenderer;
        }

        public ActorBehaviour GetActorBehaviour()
        {
            if (actorBehaviour == null)
                actorBehaviour = GetComponent<ActorBehaviour>();
            return actorBehaviour;
        }

        public SpriteAnimation GetSpriteAnimation()
        {
            if (spriteAnimation == null)
                spriteAnimation = GetComponent<SpriteAnimation>();
            return spriteAnimation;
        }

        // Fills the three caches and draws the actor in its current state at once.
        public void CacheComponents()
        {
            GetSpriteAnimation();
            GetActorBehaviour();
            if (GetSpriteRenderer() != null)
                spriteRenderer.Apply();
        }

        public bool IsRendererVisible() { return GetSpriteRenderer().visible; }

        // Shown, the actor's object is active and its sprite opaque; hidden, inactive with its colour kept.
        public void ShowActor(bool show)
        {
            GetSpriteRenderer().SetVisible(show);
            GameObjectGetter().SetActive(show);
            if (show)
                MakeOpaque();
        }

        // The object's active state is left alone.
        public void SetRendererVisible(bool show)
        {
            GetSpriteRenderer().SetVisible(show);
            if (!show)
                return;
            MakeOpaque();
            spriteRenderer.Apply();
        }

        void MakeOpaque()
        {
            Color colour = spriteRenderer.color;
            colour.a = 1f;
            spriteRenderer.color = colour;
        }

        // "3;;5" gives 3, 0, 5; the empty text one 0; null null. A part that is no number is logged
        // and read as 0.
        public int[] ParseIdList(string text)
        {
            if (idSeparators == null)
                idSeparators = new[] { IdListText.Separator };
            return IdListText.Parse(text, idSeparators, piece => Debug.LogWarningMessage(BadIdText + text));
        }
    }
}
