// What the battle registry asks of the notice that opens an area: play for a receiver of its clip's
// messages, and go. The notice is a battle view (Battle/Views) and derives from this.
using TarnuEngine;

namespace GameScripts.Battle
{
    public abstract class BattleNoticeBase : MonoBehaviour
    {
        public abstract void PlayFor(GameObject receiver);

        public abstract void Release();
    }
}
