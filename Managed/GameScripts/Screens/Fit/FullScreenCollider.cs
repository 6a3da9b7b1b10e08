// Sizes the box collider of its object to the whole screen once when it starts, then removes itself.
using TarnuEngine;

namespace GameScripts.Screens.Fit
{
    public class FullScreenCollider : MonoBehaviour
    {
        void Start()
        {
            var box = collider as BoxCollider;
            if (box != null)
                box.SizeSetter(new Vector3(Screen.width, Screen.height, box.SizeGetter().z));
            Object.DestroyNoDelay(this);
        }
    }
}
