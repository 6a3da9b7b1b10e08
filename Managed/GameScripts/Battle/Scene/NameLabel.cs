// The name label over a field actor: the actor it follows, its colour and whether it is active, and
// the three display flags its set-up switches on.
using TarnuEngine;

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

        public void Setup(ActorObjectPojo_kx actor, Color colour, bool active)
        {
            this.actor = actor;
            this.colour = colour;
            this.active = active;
            showName = showTitle = follow = true;
        }
    }
}
