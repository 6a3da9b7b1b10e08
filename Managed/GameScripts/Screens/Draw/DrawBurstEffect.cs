// The effect the draw board plays over a pick or a draw of several slots; finished is cleared each
// time it is started.
using TarnuEngine;

namespace GameScripts.Screens.Draw
{
    public class DrawBurstEffect : MonoBehaviour
    {
        public bool finished;
    }
}
