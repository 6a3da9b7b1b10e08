// The running battle's player manager: its current instance, whether its start-up has run (held
// events reach the hub's subscribers at once only then), and the sprite scale every actor starts with.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class PlayerRoster : MonoBehaviour
    {
        public static PlayerRoster current;
        public static float actorScale = 1f;

        public bool isStarted;
    }
}
