// One actor of the battle scene: it stands, walks, attacks, gets hurt, is launched and falls, lands,
// faces left or right, plays its clips and sounds, stays inside the map and the view, and runs the
// queued command when its action ends. This file holds its members, its start-up, its per-frame
// work and its release; the other ActorBehaviour.*.cs files hold one concern each.
//
// The battle components call these operations; names used for them elsewhere map as follows:
//   Push = Hurt (state 6)                     PushFurther = HurtBeforeFall (state 12)
//   Fling = KnockDown / LaunchHurt (state 7)  Die = LaunchHeld (state 8)
//   StartAttack / QueueAttack = PlayAction / QueueAction
//   SkillMove / StopSkillMove / QueueSkillMove = SteerMove / StopSteering / QueueSteerMove
//   NeedsNewMove = IsNewMove                  QueueIdle = QueueStand
//   SettleIdle = Stand                        Dash = StartSlide
//   GetCurrentClipValue = GetCurrentClipName  SetFacing = Face
//   RefreshPlacement = RefreshDepth           PlayOneShotAt = InvokeWithPoint
using System;
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Sprites;
using SpriteAnim;
using TarnuEngine;
using DepthBandGuide = GameScripts.SceneKit.DepthBandGuide;

namespace GameScripts.Battle
{
    public partial class ActorBehaviour : MonoBehaviour
    {
        public const string IdleClip = "idle";
        public const string MapObjectName = "BattleMap";
        // The speed an actor walks at until something sets another.
        public const float WalkSpeed = 300f;
        public const string ViewObjectName = "BattleView";
        public const string MissingMapText = "The battle map object is missing";
        public const string VolumeKey = "BattleSoundVolume";
        public const string SoundSwitchKey = "BattleSoundSwitch";
        public const string SoundOnText = "on";
        public const string SoundOffText = "off";
        public const string SharedAnimationPath = "figure/graph";

        // A point whose x and y are these has no end point.
        public static readonly Vector3 NoTarget = new Vector3(-9999f, -9999f, 0f);

        public LaunchParams launchParams;
        public Action onActionHit;
        public Action onActionDone;
        public Action onLaunchEnd;
        public Action<int> onSignal;
        public MapBounds mapBounds;
        public DepthBandGuide depthMapper;
        public AudioSource audioSource;
        public ViewShake cameraShake;
        public string currentAnimation;
        public string idleAnimation;
        public SpriteTransform rootNode, shadowNode, extraNode;
        public SpriteAnimPlayer animPlayer;
        public string skinName;
        public SpriteRenderer spriteRenderer;
        public AudioClip launchSound;
        // The four actionSounds, one field each.
        public AudioClip actionSound0, actionSound1, actionSound2, actionSound3;
        public ViewBounds viewBounds;
        public List<RequestParams> commandQueue;
        public RequestParams currentCommand;
        public string lastSoundClip;

        public bool animationEnded;
        public bool blockedX, blockedY;
        public int ballisticSteps;
        public Vector3 moveTarget;
        public float mapHeight;
        public float baseScale;
        public bool returnToIdle;
        public bool clampToMap;
        public bool keepInView;
        public bool turnedAtView;
        public bool clampLaunch;
        public int facingSign;
        public int actionState;
        public int skinVariant;
        public bool moving;
        public float moveSpeed;
        public float moveDirX, moveDirY;
        public int moveKind;
        public float moveElapsed;
        public int soundPlays;
        public bool destroyOnArrival;
        public Vector3 launchOrigin;
        public bool holdFlag;
        public Vector2 leftScale;
        public Vector2 rightScale;
        public bool motionHookInstalled;
        public float rootLastX, rootLastY;
        public bool busy;
        public long actorId;
        public bool skinReady;
        public bool steerable;
        public bool sliding;
        public float gravity;
        public float launchApexY;
        public bool useDepthMapper;
        public bool airMoveX, airMoveY;
        public bool pauseAllowed;

        public ActorBehaviour()
        {
            launchParams = new LaunchParams();
            idleAnimation = IdleClip;
            skinName = "";
            mapHeight = UnmeasuredMapHeight;
            baseScale = PlayerRoster.actorScale;
            clampToMap = true;
            actionState = 1;
            moveSpeed = WalkSpeed;
            leftScale = new Vector2(-1f, 1f);
            rightScale = new Vector2(1f, 1f);
            useDepthMapper = true;
            airMoveX = true;
            airMoveY = true;
            pauseAllowed = true;
            rootMotionListener = animation => ApplyRootMotion();
        }

        // The hub's event handler, kept so that OnDestroy removes the one Start added.
        Signal191Handler soundSwitchHandler;

        public void Start()
        {
            spriteRenderer = GetComponent<SpriteRenderer>();
            FindMapObjects();
            audioSource = GetComponent<AudioSource>();
            GameEventHub.staticScale = PlayerPrefs.GetFloat(VolumeKey, 1f);
            if (audioSource != null)
                audioSource.volume = GameEventHub.staticScale;
            GameObject view = GameObject.Find(ViewObjectName);
            cameraShake = view != null ? view.GetComponent<ViewShake>() : null;
            view = GameObject.Find(ViewObjectName);
            viewBounds = view != null ? view.GetComponent<ViewBounds>() : null;
            if (actionState != 9)
                actionState = 1;
            string soundSwitch = PlayerPrefs.GetString(SoundSwitchKey, "");
            if (!string.IsNullOrEmpty(soundSwitch) && soundSwitch == SoundOffText && audioSource != null)
                audioSource.mute = true;
            soundSwitchHandler = OnSoundSwitch;
            Singleton<GameEventHub>.instance.Signal191 += soundSwitchHandler;
            Singleton<AnimGraphCache>.instance.GetGraph(SharedAnimationPath);
        }

        public void FindMapObjects()
        {
            GameObject map = GameObject.Find(MapObjectName);
            if (map == null)
            {
                Debug.Internal_Log(0, MissingMapText, null);
                return;
            }
            mapBounds = map.GetComponent<MapBounds>();
            depthMapper = map.GetComponent<DepthBandGuide>();
        }

        public void Update() { StepFrame(Time.deltaTime); }

        // One frame's work over the given frame time.
        public void StepFrame(float dt)
        {
            if (!useDepthMapper && TransformGetter().PositionGetter().y > 0f)
                useDepthMapper = true;
            if (moving)
            {
                float dx, dy;
                if (moveKind == 1)
                    StepLinear(out dx, out dy, dt);
                else
                    StepBallistic(out dx, out dy, dt);
                if (moving)
                    MoveBy(dx, dy);
            }
            if (animPlayer != null)
                animPlayer.Update();
            if (ScalesWithDepth())
                ApplyDepthScale();
        }

        // After every Update: the action slide, then the sorting order and depth scale.
        public void LateUpdate()
        {
            UpdateSlide();
            RefreshDepth();
        }

        public void RefreshDepth()
        {
            RefreshSortingOrder();
            if (ScalesWithDepth())
                ApplyDepthScale();
        }

        // Standing, walking, scripted or resting actors, and a steerable action, scale with depth.
        bool ScalesWithDepth()
        {
            return actionState == 1 || actionState == 2 || actionState == 3 || actionState == 9 || actionState == 11
                   || (actionState == 5 && steerable);
        }

        public void OnDestroy()
        {
            if (soundSwitchHandler != null)
                Singleton<GameEventHub>.instance.Signal191 -= soundSwitchHandler;
            soundSwitchHandler = null;
        }

        public void Release()
        {
            if (commandQueue != null)
            {
                commandQueue.Clear();
                commandQueue = null;
            }
            if (animPlayer != null)
            {
                animPlayer.DestroyEffects();
                animPlayer = null;
            }
            Destroy(GameObjectGetter(), 0f);
        }

        public SpriteRenderer GetSpriteRenderer() { return spriteRenderer; }
        public void SetSpriteRenderer(SpriteRenderer renderer) { spriteRenderer = renderer; }
        public void SetIdleAnimation(string clip) { idleAnimation = clip; }
        public SpriteAnimPlayer GetAnimPlayer() { return animPlayer; }
        public bool IsMoving() { return moving; }
        public int GetActionState() { return actionState; }
        public void SetActionState(int state) { actionState = state; }

        public void SetActionStateIfPositive(int state)
        {
            if (state > 0)
                actionState = state;
        }

        public bool IsSteerable() { return steerable; }
        public void SetSteerable(bool value) { steerable = value; }
        public bool GetReturnToIdle() { return returnToIdle; }
        public void SetReturnToIdle(bool value) { returnToIdle = value; }
        public float GetMoveSpeed() { return moveSpeed; }
        public void SetMoveSpeed(float speed) { moveSpeed = speed; }
        public Vector3 GetMoveTarget() { return moveTarget; }

        public void SetMoveTarget(Vector3 target)
        {
            moveTarget.x = target.x;
            moveTarget.y = target.y;
        }

        public void SetActorId(long id) { actorId = id; }
        public Vector2 GetLeftScale() { return leftScale; }
        public Vector2 GetRightScale() { return rightScale; }
        public Vector2 GetFacing() { return facingSign < 0 ? leftScale : rightScale; }

        // Re-applies the current flip.
        void RefreshFacing()
        {
            Vector2 facing = GetFacing();
            Face(facing.x, facing.y);
        }

        const float UnmeasuredMapHeight = 500f;
    }
}
