// The name label over a field actor: the actor it follows, its colour and whether it is active, and
// the three display flags its set-up switches on. With a text widget it shows the actor's name in
// its colour above the actor while it is active, and follows the actor every frame.
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class NameLabel : MonoBehaviour
    {
        public ActorObjectPojo_kx actor;
        public Color colour = Color.White;
        public bool active;
        public bool showName;
        public bool showTitle;
        public bool follow;
        public UITextWidget text;
        // Where the name stands from the actor's feet.
        public Vector3 offset = new Vector3(0f, 115f, 0f);

        public void Setup(ActorObjectPojo_kx actor, Color colour, bool active)
        {
            this.actor = actor;
            this.colour = colour;
            this.active = active;
            showName = showTitle = follow = true;
            Refresh();
        }

        void LateUpdate() { Refresh(); }

        // A label whose actor is gone shows nothing.
        public void Refresh()
        {
            if (text == null)
                return;
            GameObject actorObject = actor != null ? actor.rootObject : null;
            bool shown = active && showName && actorObject != null;
            GameObject textObject = text.GameObjectGetter();
            if (textObject.activeSelf != shown)
                textObject.SetActive(shown);
            if (!shown)
                return;
            if (follow)
                TransformGetter().PositionSetter(actorObject.transform.PositionGetter() + offset);
            text.SetText(actor.ownerRecord != null ? actor.ownerRecord.name ?? "" : "");
            text.SetColor(colour);
        }
    }
}
