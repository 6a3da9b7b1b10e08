// The shared move marker: where the local player last walked to a point (z 2 while shown).
using TarnuEngine;

namespace GameScripts.GameState
{
    public partial class GameEventHub
    {
        public Vector3 moveMarker;
    }
}
