// Gives a battle actor the alternate idle clip as its resting pose: at wake-up the clip becomes the
// behaviour's idle clip (the one it returns to when an action ends), at start-up the actor goes
// into it. The movement component names the ordinary idle clip in its own start-up; the engine's
// order of the two start-ups decides which one stays.
using TarnuEngine;

namespace GameScripts.Battle
{
    public class AlternateIdleComponent : MonoBehaviour
    {
        public const string WorldCameraName = BattleCameraFollow.CameraName;

        public Camera worldCamera;
        public BattleCameraController cameraController;
        public ScaledAmountComponent movement;

        void Awake()
        {
            movement = GetComponent<ScaledAmountComponent>();
            if (movement != null && movement.GetActorBehaviour() != null)
                movement.actorBehaviour.SetIdleAnimation(ScaledAmountComponent.AltIdleClip);
        }

        void Start()
        {
            GameObject holder = GameObject.Find(WorldCameraName);
            worldCamera = holder != null ? holder.GetComponent<Camera>() : null;
            holder = GameObject.Find(WorldCameraName);
            cameraController = holder != null ? holder.GetComponent<BattleCameraController>() : null;
            if (movement != null)
                movement.IdleWithAltClip();
        }

        public void Release()
        {
            movement = null;
            worldCamera = null;
            cameraController = null;
        }
    }
}
