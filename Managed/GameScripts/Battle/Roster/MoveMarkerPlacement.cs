// A move marker switched on or off with its children, and put at the walk target when shown.
using TarnuEngine;

namespace GameScripts.Battle
{
    public static class MoveMarkerPlacement
    {
        // The marker's object when it is shown; null when it is hidden or there is none.
        public static GameObject Show(Component marker, bool show, Vector3 localPosition)
        {
            if (marker == null)
                return null;
            GameObject markerObject = marker.GameObjectGetter();
            markerObject.SetActiveRecursively(show);
            if (!show)
                return null;
            markerObject.transform.LocalPositionSetter(localPosition);
            return markerObject;
        }
    }
}
