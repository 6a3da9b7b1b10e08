// Destroys its own object when an animation event or a message names DestroySelf.
using TarnuEngine;

namespace GameScripts.Screens.Effects
{
    public class DestroySelfScript : MonoBehaviour
    {
        public void DestroySelf() { Object.DestroyNoDelay(GameObjectGetter()); }
    }
}
