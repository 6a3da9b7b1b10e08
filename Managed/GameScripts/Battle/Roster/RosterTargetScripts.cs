// The scripts the roster puts on its clickable objects: a table actor's holds its table actor id,
// a scene actor's holds its scene-link id. Reaching the object sends it ArrivalMessage.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class TableActorScript : MonoBehaviour
    {
        public int actorId;

        public void SetActorId(int id) { actorId = id; }
    }

    public class SceneActorScript : MonoBehaviour
    {
        public int linkId;

        public void SetLinkId(int id) { linkId = id; }
    }
}
