// The battle camera following the actor that carries this script: the camera's centre chases the
// actor along the ground at the actor's move speed plus a margin, the view never shows beyond the
// map's ends, the ground (y 0) or the depth range, and the two background layers are placed from
// the camera's edges every frame.
using GameScripts.GameState;
using GameScripts.SceneKit;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleCameraFollow : MonoBehaviour
    {
        public const string CameraName = "BattleCamera";
        public const string BackLayerName = "BattleBackLayer";
        public const string FarLayerName = "BattleFarLayer";
        public const string MissingObjectText = "The battle camera misses the scene object ";
        public const float HighestBackLayer = 20.0f;
        public const int RightStartSide = 2;

        public ActorBehaviour actorBehaviour;
        public Camera battleCamera;
        public BattleCameraController viewSize;
        public MapBounds mapArea;
        public DepthBandGuide depthScaler;
        public Transform backLayer;
        public Transform farLayer;
        public float extraSpeed = 80.0f;
        public bool followEnabled = true;
        public Vector3 cameraTarget = new Vector3(0f, 0f, 0f);
        public float layerFactorX, layerFactorY;
        public float viewWidth, viewHeight;

        void Start()
        {
            actorBehaviour = GetComponent<ActorBehaviour>();
            GameObject cameraObject = GameObject.Find(CameraName);
            if (cameraObject != null)
            {
                battleCamera = cameraObject.GetComponent<Camera>();
                viewSize = cameraObject.GetComponent<BattleCameraController>();
            }
            else
                Debug.LogWarningMessage(MissingObjectText + CameraName);
            if (viewSize != null)
            {
                viewWidth = viewSize.viewWidth;
                viewHeight = viewSize.viewHeight;
            }
            FindSceneObjects();
            SnapToStart();
            UpdateLayers();
            if (followEnabled)
                ClampToActor();
        }

        void Update() { Tick(); }

        public void Tick()
        {
            if (!followEnabled)
                return;
            FollowActor(Time.deltaTime);
            UpdateLayers();
        }

        public void FindSceneObjects()
        {
            GameObject map = Find(ActorBehaviour.MapObjectName);
            if (map != null)
            {
                mapArea = map.GetComponent<MapBounds>();
                depthScaler = map.GetComponent<DepthBandGuide>();
            }
            backLayer = FindLayer(BackLayerName, true);
            farLayer = FindLayer(FarLayerName, false);
        }

        static GameObject Find(string name)
        {
            GameObject found = GameObject.Find(name);
            if (found == null)
                Debug.LogWarningMessage(MissingObjectText + name);
            return found;
        }

        Transform FindLayer(string name, bool readFactors)
        {
            GameObject layer = Find(name);
            if (layer == null)
                return null;
            ParallaxLayer factors = layer.GetComponent<ParallaxLayer>();
            if (readFactors && factors != null)
            {
                layerFactorX = factors.factorX;
                layerFactorY = factors.factorY;
            }
            return layer.transform;
        }

        float CurrentWidth() { return viewSize != null ? viewSize.viewWidth : viewWidth; }
        float CurrentHeight() { return viewSize != null ? viewSize.viewHeight : viewHeight; }
        float Left() { return mapArea != null ? mapArea.left : 0f; }
        float Right() { return mapArea != null ? mapArea.right : 0f; }
        float Range() { return depthScaler != null ? depthScaler.bandHeight : 0f; }
        Vector3 ActorPosition() { return TransformGetter().PositionGetter(); }

        bool FacesLeft()
        {
            return actorBehaviour != null && actorBehaviour.GetFacing().x == actorBehaviour.leftScale.x
                && actorBehaviour.GetFacing().y == actorBehaviour.leftScale.y;
        }

        // The view starts at the map's left end, or at its right end for side 2 facing left.
        public void SnapToStart()
        {
            float w = CurrentWidth(), h = CurrentHeight();
            Vector3 actor = ActorPosition();
            float x = GameEventHub.battleSide == RightStartSide && FacesLeft() ? Right() - w / 2f : Left() + w / 2f;
            float y = actor.y < h / 2f ? h / 2f : actor.y;
            Place(x, y);
        }

        public void ClampToActor()
        {
            float w = CurrentWidth(), h = CurrentHeight();
            Vector3 actor = ActorPosition();
            float x = actor.x;
            if (x - Left() < w / 2f)
                x = Left() + w / 2f;
            if (Right() - x < w / 2f)
                x = Right() - w / 2f;
            float y = actor.y;
            if (mapArea != null)
            {
                if (y + h / 2f > Range())
                    y = Range() - h / 2f;
                if (y - h / 2f < 0f)
                    y = h / 2f;
            }
            Place(x, y);
        }

        // One step of the chase: the camera moves at most the step, never past a map end, and
        // centres on an actor within one step of it.
        public void FollowActor(float dt)
        {
            float c = cameraTarget.x, d = cameraTarget.y;
            float halfW = viewWidth / 2f, halfH = viewHeight / 2f;
            float step = (MoveSpeed() + extraSpeed) * dt;
            Vector3 actor = ActorPosition();
            float left = Left(), right = Right();
            if ((actor.x - c > step && c + halfW < right) || c - halfW < left)
            {
                if (c + step + halfW > right)
                    step = right - c - halfW;
                c += step;
            }
            else if (c - actor.x > step && c - halfW > left)
            {
                if (c - step - halfW < left)
                    step = c - halfW - left;
                c -= step;
            }
            else if (actor.x + halfW <= right && actor.x - halfW >= left)
                c = actor.x;
            if (mapArea != null)
            {
                float y = actor.y, range = Range();
                if (y + halfH <= range && y - halfH >= 0f)
                    d = y;
                else if (d < y && d + halfH < range)
                    d = range - halfH;
                else if (y < d && d - halfH > 0f)
                    d = halfH;
            }
            Place(c, d);
        }

        // The speed of the actor's current move.
        float MoveSpeed() { return actorBehaviour != null ? actorBehaviour.moveSpeed : 0f; }

        void Place(float x, float y)
        {
            cameraTarget = new Vector3(x, y, cameraTarget.z);
            if (battleCamera != null)
                battleCamera.TransformGetter().PositionSetter(cameraTarget);
        }

        public void UpdateLayers()
        {
            float left = cameraTarget.x - CurrentWidth() / 2f, bottom = cameraTarget.y - CurrentHeight() / 2f;
            if (backLayer != null)
                backLayer.PositionSetter(new Vector3(left * layerFactorX, Mathf.Min(bottom * layerFactorY, HighestBackLayer), 0f));
            if (farLayer != null)
                farLayer.PositionSetter(new Vector3(left, 0f, 0f));
        }
    }
}
