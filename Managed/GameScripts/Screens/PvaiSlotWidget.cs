// A slot of the player-versus-AI room screen, registered in the PvAI model's slot list by its index.
using TarnuEngine;

namespace GameScripts.Screens
{
    public class PvaiSlotWidget : MonoBehaviour
    {
        public int slotIndex;
    }
}
