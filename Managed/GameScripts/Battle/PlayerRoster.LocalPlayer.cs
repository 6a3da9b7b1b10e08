// The local player's object, which quest effects follow; set by the scene that places the player.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class PlayerRoster
    {
        public GameObject localPlayerObject;

        public static GameObject LocalPlayerObject { get { return current != null ? current.localPlayerObject : null; } }
    }
}
