// The local player's controls over its own actor: the on-screen joystick (and the W, A, S, D keys
// or the arrows) walks it, the attack button (or J) performs the next combo step, and four skill buttons (or K, L,
// I, O) cast the skills of slots 0 to 3 of the actor's skill set with their cool-downs; a cast also
// starts a short shared cool-down on the other buttons. Movement is sampled every 0.035 s, attacks
// and skills every frame, and nothing is read while the pad is hidden or its input switched off.
using System.Globalization;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class BattleControlPad : MonoBehaviour
    {
        public const string PadRootName = "BattlePad";
        public const string JoystickName = "BattleJoystick";
        public const string AttackButtonName = "BattleAttackButton";
        public const string SkillButtonPrefix = "BattleSkillButton";
        public const string WorldCameraName = BattleCameraFollow.CameraName;
        public const int SkillSlots = 4;
        public const float SampleInterval = 0.035f;
        public const float AttackInterval = 0.3f;

        public static readonly float sharedCooldown;
        public static readonly float directionThreshold;

        static readonly KeyCode[] MoveKeys = { KeyCode.D, KeyCode.A, KeyCode.S, KeyCode.W };
        // The arrow that walks each way beside its letter.
        static readonly KeyCode[] MoveArrows = { KeyCode.RightArrow, KeyCode.LeftArrow, KeyCode.DownArrow, KeyCode.UpArrow };
        static readonly KeyCode[] SkillKeys = { KeyCode.K, KeyCode.L, KeyCode.I, KeyCode.O };

        public VirtualJoystick joystick;
        public SkillButton attackButton;
        public SkillButton skillButton0, skillButton1, skillButton2, skillButton3;
        public GameObject padRoot;
        public BattleCameraController cameraController;
        public Camera worldCamera;
        public ScaledAmountComponent movement;
        public ComboAttackComponent combo;
        public ActorSkillSetComponent skills;
        public float attackTimer = AttackInterval;
        public bool wasMoving;
        public bool stopped = true;
        public bool inputEnabled = true;
        public bool alive = true;
        public bool padVisible;
        public bool pendingModeStart = true;
        public int selectedSkill;
        public float inputTimer;
        public Vector2 stickDirection;
        public Vector2 lastSentDirection;
        public Vector3 keyDirection;
        // Which skill buttons got a skill from the last set-up (a button without one stays hidden).
        public bool[] hasSkill = new bool[SkillSlots];

        static BattleControlPad()
        {
            sharedCooldown = 0.5f;
            directionThreshold = 0.003f;
            BattleViewEvents.PadCalled += ViewCall.Listener<BattleControlPad, PadCall>((pad, call) => pad.Apply(call));
        }

        // What the battle registry asks of the pad on its actor's object.
        void Apply(PadCall call)
        {
            switch (call.change)
            {
                case PadChange.Prepare:
                    Init();
                    SetupSkillButtons(null);
                    break;
                case PadChange.ShowButtons: SetPadVisible(true); break;
                case PadChange.HideButtons: SetPadVisible(false); break;
                case PadChange.TakeInput: SetInputEnabled(true); break;
                case PadChange.IgnoreInput: SetInputEnabled(false); break;
                case PadChange.Release: Release(); break;
                case PadChange.Destroy: Object.DestroyNoDelay(this); break;
            }
            call.buttonsShown = padVisible;
        }

        void Awake()
        {
            GameObject holder = GameObject.Find(WorldCameraName);
            if (holder == null)
                return;
            worldCamera = holder.GetComponent<Camera>();
            cameraController = holder.GetComponent<BattleCameraController>();
        }

        public SkillButton GetSkillButton(int i)
        {
            switch (i)
            {
                case 0: return skillButton0;
                case 1: return skillButton1;
                case 2: return skillButton2;
                case 3: return skillButton3;
                default: return null;
            }
        }

        void SetSkillButton(int i, SkillButton button)
        {
            switch (i)
            {
                case 0: skillButton0 = button; break;
                case 1: skillButton1 = button; break;
                case 2: skillButton2 = button; break;
                case 3: skillButton3 = button; break;
            }
        }

        static T Named<T>(string name) where T : Component
        {
            GameObject holder = GameObject.Find(name);
            return holder != null ? holder.GetComponent<T>() : null;
        }

        public static string SkillButtonName(int i) { return SkillButtonPrefix + i.ToString(CultureInfo.InvariantCulture); }

        public void EnsureComponents()
        {
            if (movement == null)
                movement = GetComponent<ScaledAmountComponent>();
            if (combo == null)
                combo = GetComponent<ComboAttackComponent>();
            if (skills == null)
                skills = GetComponent<ActorSkillSetComponent>();
            if (padRoot == null)
                padRoot = GameObject.Find(PadRootName);
            FindControls();
        }

        public void Init() { EnsureComponents(); }

        void FindControls()
        {
            if (joystick == null)
                joystick = Named<VirtualJoystick>(JoystickName);
            if (attackButton == null)
                attackButton = Named<SkillButton>(AttackButtonName);
            for (int i = 0; i < SkillSlots; i++)
                if (GetSkillButton(i) == null)
                    SetSkillButton(i, Named<SkillButton>(SkillButtonName(i)));
        }

        // The icon of a slot's skill is named after the skill's id.
        public void SetupSkillButtons(object ignored)
        {
            EnsureComponents();
            for (int i = 0; i < SkillSlots; i++)
            {
                SkillButton button = Named<SkillButton>(SkillButtonName(i));
                SetSkillButton(i, button);
                if (button == null)
                    continue;
                SkillRecord skill = skills != null ? skills.GetSkillInSlot(i) : null;
                hasSkill[i] = skill != null;
                if (skill != null)
                    button.SetIcon(skill.id.ToString(CultureInfo.InvariantCulture));
                else
                    button.GameObjectGetter().SetActiveRecursively(false);
            }
            padVisible = true;
        }

        public void SetPadVisible(bool show)
        {
            for (int i = 0; i < SkillSlots; i++)
            {
                SkillButton button = GetSkillButton(i);
                if (button != null && (!show || hasSkill[i]))
                    button.GameObjectGetter().SetActiveRecursively(show);
            }
            if (attackButton != null)
                attackButton.GameObjectGetter().SetActiveRecursively(show);
            if (joystick != null)
                joystick.GameObjectGetter().SetActiveRecursively(show);
            padVisible = show;
        }

        public bool IsPadVisible() { return padVisible; }
        public bool GetInputEnabled() { return inputEnabled; }
        public void SetInputEnabled(bool value) { inputEnabled = value; }

        public void ClearOtherCooldowns()
        {
            for (int i = 0; i < SkillSlots; i++)
            {
                SkillButton button = GetSkillButton(i);
                if (button == null || i == selectedSkill)
                    continue;
                button.SetCooldownRemaining(0f);
                button.SetTouchEnabled(true);
            }
        }

        public void StartAllCooldowns()
        {
            if (skills == null || skills.GetSkills() == null)
                return;
            for (int i = 0; i < SkillSlots; i++)
            {
                SkillButton button = GetSkillButton(i);
                SkillRecord skill = skills.GetSkillInSlot(i);
                if (button != null && skill != null && skills.IsSlotReady(i))
                    button.StartCooldown(skill.cooldownMs / 1000f);
            }
        }

        // A walk with the default move in the direction, towards no fixed point.
        public virtual void Move(Vector3 direction, bool pressed)
        {
            if (movement != null)
                movement.StartMove(0, ActorBehaviour.NoTarget, direction, null);
        }

        void Update()
        {
            if (pendingModeStart)
                StartBattleMode();
            if (!inputEnabled || !alive || (padRoot != null && !padRoot.activeSelf) || !padVisible)
                return;
            EnsureComponents();
            keyDirection.x = 0f;
            keyDirection.y = 0f;
            float dt = Time.deltaTime;
            inputTimer += dt;
            if (inputTimer >= SampleInterval)
            {
                inputTimer = 0f;
                SampleMovement();
            }
            attackTimer += dt;
            ReadAttack();
            ReadSkills();
        }

        // After the frame's walk: the hero's feet are kept above each control on the screen, so
        // that he never walks under the player's thumbs.
        void LateUpdate()
        {
            if (!alive || !padVisible || worldCamera == null || movement == null)
                return;
            ActorBehaviour behaviour = movement.GetActorBehaviour();
            if (behaviour == null)
                return;
            if (joystick != null && joystick.GameObjectGetter().activeSelf)
                KeepAbove(behaviour, joystick.PixelCentre(), joystick.scaledRadius);
            if (attackButton != null && attackButton.GameObjectGetter().activeSelf)
                KeepAbove(behaviour, attackButton.PixelCentre(), attackButton.PixelRadius());
            for (int i = 0; i < SkillSlots; i++)
            {
                SkillButton button = GetSkillButton(i);
                if (button != null && button.GameObjectGetter().activeSelf)
                    KeepAbove(behaviour, button.PixelCentre(), button.PixelRadius());
            }
        }

        // Feet within the control's column and below its top are lifted to its top (within the map).
        void KeepAbove(ActorBehaviour behaviour, Vector2 centre, float radius)
        {
            Transform feet = TransformGetter();
            Vector3 at = feet.PositionGetter();
            Vector3 shown = worldCamera.WorldToScreenPoint(at);
            if (radius <= 0f || Mathf.Abs(shown.x - centre.x) >= radius || shown.y >= centre.y + radius)
                return;
            Vector3 top = worldCamera.ScreenToWorldPoint(new Vector3(shown.x, centre.y + radius, shown.z));
            float y = behaviour.ClampY(top.y);
            if (y > at.y)
                feet.PositionSetter(new Vector3(at.x, y, at.z));
        }

        void SampleMovement()
        {
            bool moved = false;
            for (int k = 0; k < MoveKeys.Length; k++)
            {
                if (!Input.KeyHeld(MoveKeys[k]) && !Input.KeyHeld(MoveArrows[k]))
                    continue;
                if (k < 2)
                    keyDirection.x = k == 0 ? 1f : -1f;
                else
                    keyDirection.y = k == 2 ? -1f : 1f;
                Move(keyDirection, Input.KeyDown(MoveKeys[k]) || Input.KeyDown(MoveArrows[k]));
                moved = true;
            }
            if (joystick != null && joystick.GetSquaredDistance() > 0f)
            {
                moved = true;
                stickDirection = Normalised(joystick.GetDirection());
                if (!wasMoving || Turned(stickDirection, lastSentDirection))
                    Move(new Vector3(stickDirection.x, stickDirection.y, 0f), false);
                ActorBehaviour behaviour = movement != null ? movement.GetActorBehaviour() : null;
                lastSentDirection = behaviour != null && behaviour.CanAct() ? stickDirection : new Vector2(0f, 0f);
            }
            if (!moved && !stopped)
                StopWalking();
            stopped = !moved;
            wasMoving = moved;
        }

        protected virtual void StopWalking()
        {
            if (movement != null)
                movement.StopMove();
        }

        protected virtual void PerformAttack()
        {
            if (!wasMoving)
                FaceEnemyInReach();
            combo.PerformNextStep();
        }

        // A blow from standing turns the hero to the nearest enemy his first step reaches behind him
        // when none stands in reach before him; walking, he strikes the way he walks.
        public void FaceEnemyInReach()
        {
            ActorRegistry registry = ActorRegistry.current;
            ActorBehaviour behaviour = movement != null ? movement.GetActorBehaviour() : null;
            AttackPojo_kx step = combo.GetStep(0);
            if (registry == null || registry.scene.monsterActors == null || behaviour == null || step == null)
                return;
            float x = TransformGetter().PositionGetter().x, facing = behaviour.GetFacing().x;
            float nearest = float.MaxValue, nearestSign = 0f;
            foreach (ActorObjectPojo_kx enemy in registry.scene.monsterActors.Values)
            {
                if (enemy == null || !enemy.alive || enemy.rootObject == null || !enemy.rootObject.activeInHierarchy)
                    continue;
                Vector3 at = enemy.rootObject.transform.PositionGetter();
                if (!combo.Reaches(step, at.x, at.y, true))
                    continue;
                float sign = at.x >= x ? 1f : -1f;
                if (sign * facing > 0f)
                    return;
                if (Mathf.Abs(at.x - x) < nearest)
                {
                    nearest = Mathf.Abs(at.x - x);
                    nearestSign = sign;
                }
            }
            if (nearestSign != 0f)
                behaviour.Face(nearestSign, 1f);
        }

        static Vector2 Normalised(Vector2 v)
        {
            float length = Mathf.Sqrt(v.x * v.x + v.y * v.y);
            return length > 0f ? new Vector2(v.x / length, v.y / length) : new Vector2(0f, 0f);
        }

        static bool Turned(Vector2 a, Vector2 b)
        {
            return Mathf.Abs(a.x - b.x) > directionThreshold || Mathf.Abs(a.y - b.y) > directionThreshold;
        }

        // Without the attack button there is nothing to attack with.
        void ReadAttack()
        {
            if (attackButton == null)
                return;
            if (!(Input.KeyHeld(KeyCode.J) && attackTimer >= AttackInterval) && !attackButton.HasFired())
                return;
            if (!attackButton.GameObjectGetter().activeSelf || combo == null)
                return;
            PerformAttack();
            attackTimer = 0f;
        }

        void ReadSkills()
        {
            if (skills == null)
                return;
            for (int i = 0; i < SkillSlots; i++)
            {
                SkillButton button = GetSkillButton(i);
                if (button != null)
                    button.SetTouchEnabled(skills.IsSlotReady(i));
            }
            for (int i = 0; i < SkillSlots; i++)
            {
                SkillButton button = GetSkillButton(i);
                if (button == null || !(Input.KeyDown(SkillKeys[i]) || button.HasFired()))
                    continue;
                if (!button.GameObjectGetter().activeSelf || !button.IsTouchEnabled())
                    continue;
                // A press on a cooling button ends this frame's input; the rest is read next frame.
                if (button.GetCooldownRemaining() > 0f)
                    return;
                selectedSkill = i;
                float cooldown = skills.CastSkillInSlot(i);
                if (cooldown <= 0f)
                    continue;
                button.StartCooldown(cooldown);
                button.SetTouchEnabled(false);
                for (int j = 0; j < SkillSlots; j++)
                    if (j != i && GetSkillButton(j) != null)
                        GetSkillButton(j).StartCooldownIfReady(sharedCooldown);
            }
        }

        // Acts once the registry exists: the battle start of its battle mode.
        public void StartBattleMode()
        {
            GameObject holder = GameObject.Find(ActorComponent.RegistryObjectName);
            ActorRegistry registry = holder != null ? holder.GetComponent<ActorRegistry>() : null;
            if (registry == null)
                return;
            switch (registry.state.battleType)
            {
                case 2: registry.SignalDuelReady(); break;
                case 1: registry.SignalRoomReady(); break;
                case 0:
                case 4: registry.StartStageBattle(); break;
            }
            pendingModeStart = false;
        }

        public void Release()
        {
            alive = false;
            worldCamera = null;
            cameraController = null;
            movement = null;
            combo = null;
            skills = null;
            if (padRoot != null)
                Object.DestroyNoDelay(padRoot);
            padRoot = null;
            if (joystick != null)
                joystick.Remove();
            joystick = null;
            if (attackButton != null)
                attackButton.Remove();
            attackButton = null;
            for (int i = 0; i < SkillSlots; i++)
            {
                if (GetSkillButton(i) != null)
                    GetSkillButton(i).Remove();
                SetSkillButton(i, null);
            }
        }
    }
}
