// The name plate over an actor: its text shows the actor's name and level in its colour. Whenever
// the actor's y changes it gives its draw depth back and takes the lowest free one at or above the
// y, its widgets drawn at the negated depth, so that two plates never share a depth and the plate
// of the lower actor is drawn in front. It gives its depth back when it goes away.
using System.Globalization;
using TarnuEngine;
using UIKit;

namespace GameScripts.Battle
{
    public class ActorHeadBar : MonoBehaviour
    {
        public const int NoDepth = int.MinValue;

        public ActorObjectPojo_kx actor;
        public UITextWidget label;
        public int depth = NoDepth;
        public float lastY = float.NaN;

        // The label shows the name and level (the record's bar value); the last flag shows the plate.
        public void Setup(ActorObjectPojo_kx owner, Color colour, bool showName, bool showLevel, bool follow, bool shown)
        {
            actor = owner;
            if (label == null)
                label = GetComponent<UITextWidget>();
            PlayerPojo_kx record = owner != null ? owner.ownerRecord : null;
            if (label != null && record != null)
            {
                string name = showName ? record.GetName() ?? "" : "";
                string level = showLevel ? record.GetBarLabelValue().ToString(CultureInfo.InvariantCulture) : "";
                label.SetText((name + " " + level).Trim());
                label.SetColor(colour);
            }
            if (follow && owner != null && owner.rootObject != null)
                TransformGetter().parent = owner.rootObject.transform;
            SetShown(shown);
        }

        public void SetShown(bool shown) { GameObjectGetter().SetActiveRecursively(shown); }

        void LateUpdate()
        {
            if (actor == null || actor.rootObject == null)
                return;
            float y = actor.rootObject.transform.PositionGetter().y;
            if (y != lastY)
                TakeDepthFor(y);
        }

        public void TakeDepthFor(float y)
        {
            lastY = y;
            if (depth != NoDepth)
                DepthRegistry.Release(depth);
            depth = DepthRegistry.Acquire((int)y);
            foreach (UIWidget widget in GameObjectGetter().ComponentsInChildren<UIWidget>(true))
                widget.SetDepth(-depth);
        }

        void OnDestroy()
        {
            if (depth != NoDepth)
                DepthRegistry.Release(depth);
            depth = NoDepth;
        }
    }
}
