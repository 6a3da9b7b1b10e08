// The touch area of an object as the guide's covers take it over: its box collider's size scaled
// component by component by its local scale.
using TarnuEngine;

namespace GameScripts.Screens.Guides
{
    public static class GuideColliders
    {
        // False for an object without a box collider.
        public static bool TryScaledSize(GameObject target, out Vector3 size)
        {
            var box = target.GetComponent<BoxCollider>();
            size = Vector3.Zero;
            if (box == null)
                return false;
            Vector3 own = box.SizeGetter(), scale = target.transform.LocalScaleGetter();
            size = new Vector3(own.x * scale.x, own.y * scale.y, own.z * scale.z);
            return true;
        }
    }
}
