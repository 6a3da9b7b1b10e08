// A slot of the player-versus-AI room screen, registered in the PvAI model's slot list by its index,
// with the member entry it shows (none while the slot is empty).
using socket_struct;
using TarnuEngine;

namespace GameScripts.Net
{
    public class PvaiSlotWidget : MonoBehaviour
    {
        public int slotIndex;
        public SocketStruct093 member;
    }
}
