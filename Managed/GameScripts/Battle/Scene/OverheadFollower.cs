// An interface object hanging over one actor's head: every frame the actor's position, raised by
// an offset of its body kind, goes from the battle camera's view into the interface camera's world.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class OverheadFollower : MonoBehaviour
    {
        public const string UiParentName = "BattleOverheads";
        public const string UiCameraName = UIKit.UIScreenAnchor.InterfaceCameraName;
        public const string WorldCameraName = BattleCameraFollow.CameraName;
        public const string ExtraObjectName = "BattleOverheadExtra";
        public const string FixedObjectName = "BattleOverheadFixed";
        public const int InterfaceLayer = 8;
        public const float ParkedDepth = -10.0f;
        public const float ParkedScale = 320.0f;
        public const float CommonRise = 30.0f;

        public Transform uiParent;
        public Camera uiCamera;
        public Camera worldCamera;
        public GameObject extraObject;
        public ActorObjectPojo_kx target;
        public bool shown;
        public int bodyKind;

        public OverheadFollower() { shown = true; }

        void Start()
        {
            FindCameras();
            FindExtraObject();
        }

        void Update() { FollowTarget(); }

        // Stops at the first object that is missing.
        public void FindCameras()
        {
            if (uiParent == null)
            {
                GameObject parent = GameObject.Find(UiParentName);
                if (parent == null)
                    return;
                uiParent = parent.transform;
            }
            if (uiCamera == null && (uiCamera = CameraOn(UiCameraName)) == null)
                return;
            if (worldCamera == null)
                worldCamera = CameraOn(WorldCameraName);
        }

        static Camera CameraOn(string name)
        {
            GameObject holder = GameObject.Find(name);
            return holder != null ? holder.GetComponent<Camera>() : null;
        }

        public void FindExtraObject()
        {
            if (extraObject == null)
                extraObject = GameObject.Find(ExtraObjectName);
        }

        // Parked under the interface parent, out of sight; its active state is left as it is.
        public void ParkDefault()
        {
            GameObject parent = GameObject.Find(UiParentName);
            uiParent = parent != null ? parent.transform : null;
            Transform own = TransformGetter();
            Vector3 scale = own.LocalScaleGetter();
            Quaternion rotation = own.LocalRotationGetter();
            own.parent = uiParent;
            own.LocalPositionSetter(new Vector3(0f, 0f, ParkedDepth));
            own.LocalScaleSetter(new Vector3(ParkedScale, ParkedScale, scale.z));
            own.LocalRotationSetter(rotation);
            shown = false;
            GameObjectGetter().layer = InterfaceLayer;
        }

        public void AttachTo(ActorObjectPojo_kx actor)
        {
            if (actor == null || uiParent == null)
                return;
            Transform own = TransformGetter();
            Vector3 scale = own.LocalScaleGetter();
            Quaternion rotation = own.LocalRotationGetter();
            own.parent = uiParent;
            own.LocalScaleSetter(scale);
            own.LocalRotationSetter(rotation);
            bodyKind = actor.ownerRecord != null ? actor.ownerRecord.classValue : 0;
            target = actor;
            SetShown(true);
            GameObjectGetter().layer = InterfaceLayer;
        }

        public void SetShown(bool on)
        {
            shown = on;
            GameObjectGetter().SetActiveRecursively(on);
        }

        public bool IsActive() { return GameObjectGetter().activeSelf; }

        public void ShowFixedObject()
        {
            GameObject fixedObject = GameObject.Find(FixedObjectName);
            if (fixedObject != null)
                fixedObject.SetActiveRecursively(true);
        }

        public void HideExtraObject()
        {
            FindExtraObject();
            if (extraObject != null)
                extraObject.SetActive(false);
        }

        // The point over the head for the body kind, before the camera conversion.
        public static Vector3 HeadPoint(Vector3 p, int kind, float groundX)
        {
            float sign = groundX >= 0f || float.IsNaN(groundX) ? 1f : -1f;
            switch (kind)
            {
                case 0:
                case 1:
                    p.y += 166.0f;
                    p.x += sign * 15f;
                    break;
                case 2:
                    p.y += 182.0f;
                    p.x += sign * 10f;
                    break;
                case 3:
                    p.y += 160.0f;
                    break;
            }
            p.y += CommonRise;
            return p;
        }

        public void FollowTarget()
        {
            if (worldCamera == null || uiCamera == null || !shown || target == null || target.behaviour == null
                || target.rootObject == null)
                return;
            Vector3 head = HeadPoint(target.rootObject.transform.PositionGetter(), bodyKind, target.behaviour.GetFacing().x);
            Vector3 world = uiCamera.ScreenToWorldPoint(worldCamera.WorldToScreenPoint(head));
            world.z = 1.0f;
            Transform own = TransformGetter();
            own.PositionSetter(world);
            Vector3 local = own.LocalPositionGetter();
            own.LocalPositionSetter(new Vector3(local.x, local.y, 0f));
        }
    }
}
