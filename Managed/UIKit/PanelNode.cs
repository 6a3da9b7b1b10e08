// A draw panel's record of one transform it watches (a widget's own or one between a widget and the
// panel): the pose and activity seen last, so the panel can tell cheaply whether it moved, and the
// visibility state the panel keeps for it (UIPanelNode).
using TarnuEngine;

namespace UIKit
{
    public class PanelNode
    {
        public Transform transform;
        // The transform's game object, which never changes, kept to spare a lookup per frame.
        public GameObject gameObject;
        // The widget on the transform, set by the panel; none for an intermediate transform.
        public UIWidget widget;
        // Owned by the panel: -1 not yet determined, 1 changed this frame.
        public int changeFlag = -1;
        public Quaternion lastRotation;
        public Vector3 lastScale;
        public bool lastActive;
        public Vector3 lastPosition;
        // Used only while there is no widget; a widget keeps its own.
        public int visibleFlag = -1;
        // The node's place in the panel's node array.
        public int listIndex;

        public PanelNode(Transform watched)
        {
            transform = watched;
            gameObject = watched.GameObjectGetter();
            lastRotation = watched.LocalRotationGetter();
            lastScale = watched.LocalScaleGetter();
            lastPosition = watched.LocalPositionGetter();
        }

        public int VisibleFlag
        {
            // By reference: a destroyed widget's flag is still its own.
            get { return !ReferenceEquals(widget, null) ? widget.VisibleFlag : visibleFlag; }
            set
            {
                if (!ReferenceEquals(widget, null))
                    widget.VisibleFlag = value;
                else
                    visibleFlag = value;
            }
        }

        // Whether the transform still exists; if so, whether the activity changed, or the pose changed
        // while active (the activity and pose seen are then stored). A hidden widget (destroyed,
        // disabled or nearly transparent) counts as inactive. One engine read gives the pose, the
        // activity and the widget's state.
        public bool ReadChange(out bool changed)
        {
            changed = false;
            TransformWatchState state;
            if (!transform.GetWatchState(widget, out state))
                return false;
            bool active = state.activeInHierarchy &&
                          (!state.behaviourLive || (state.behaviourEnabled && widget.GetColor().a > 0.001f));
            if (active == lastActive)
            {
                if (!active)
                    return true;
                if (SameVector(state.localPosition, lastPosition) && SameRotation(state.localRotation, lastRotation) &&
                    SameVector(state.localScale, lastScale))
                    return true;
            }
            lastActive = active;
            lastPosition = state.localPosition;
            lastRotation = state.localRotation;
            lastScale = state.localScale;
            changed = true;
            return true;
        }

        // The engine's vector and rotation equality (Vector3 ==, Quaternion ==), the same sums
        // written out: the runtime calls the operators rather than inlining them.
        static bool SameVector(Vector3 a, Vector3 b)
        {
            float x = a.x - b.x, y = a.y - b.y, z = a.z - b.z;
            return x * x + y * y + z * z < 1e-10f;
        }

        static bool SameRotation(Quaternion a, Quaternion b)
        {
            return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w > 0.999999f;
        }
    }
}
