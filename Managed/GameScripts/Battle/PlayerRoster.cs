// The running battle's player manager: its current instance, and whether its start-up has run (held
// events reach the hub's subscribers at once only then).
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class PlayerRoster : MonoBehaviour
    {
        public static PlayerRoster current;

        public bool isStarted;
    }
}
