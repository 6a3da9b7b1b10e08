// A hazard of a stage area: once activated it fires volleys of bullets into a rectangle of grid
// cells of its section, from one edge of the rectangle or inside it, after a start delay and one
// volley per interval until its shots are used, then hides and returns to the registry's pool. An
// effect with a body plays an action for each volley and fires at the action's firing point. This
// file holds its configuration, timing and firing; the target points have their own file.
using System;
using GameScripts.GameState;
using GameScripts.Helpers;
using GameScripts.Tables;
using TarnuEngine;
using Object = TarnuEngine.Object;

namespace GameScripts.Battle
{
    public partial class AreaEffect : MonoBehaviour
    {
        public const string ActionAnimation = "attack";
        public const string IdleAnimation = "idle";
        public const string ExitAnimation = "leave";
        public const string PoseAnimation = "idle";
        // Outside the emitter's -90..90 window: the emitter's own angle applies.
        public const float OwnAngle = -100f;

        public PlayerPojo_kx attributes;
        public ActorBehaviour actor;
        public MapBounds mapArea;
        public char[] separators;
        public System.Collections.Generic.List<TargetSlot> targets;
        public System.Collections.Generic.List<int> emitterIds;
        public ViewBounds viewArea;
        public long activatedAtMs;
        public long lastVolleyAtMs;
        public float cellWidth, cellHeight;
        public bool configured;
        public Vector3 facing;
        public bool hitEnabled = true;
        public new bool active;
        public bool hasBody;
        public bool armed;
        public int targetCursor, emitterIdCursor;
        public int direction = 1;
        public bool scatter = true;
        public int startDelayMs;
        public Vector2 areaCorner1, areaCorner2;
        public float areaWidth, areaHeight;
        public int shotsPerVolley;
        public int shotsLeft;
        public int volleyCount;
        public int volleyIntervalMs;
        public int areaNumber;
        public int activationMode;
        public int triggerRangeX, triggerRangeY;
        public int rowBaseX;
        public float segmentWidth;

        static long Now() { return GameEventHub.GetServerTimeMs(); }

        public bool GetConfigured() { return configured; }
        public bool GetActive() { return active; }
        public int GetAreaNumber() { return areaNumber; }
        public int GetActivationMode() { return activationMode; }
        public int GetTriggerRangeX() { return triggerRangeX; }
        public int GetTriggerRangeY() { return triggerRangeY; }
        public int GetShotsPerVolley() { return shotsPerVolley; }
        public int GetShotsLeft() { return shotsLeft; }

        public float SectionLeftX() { return rowBaseX + (areaNumber - 1) * segmentWidth; }
        public float SectionRightX() { return rowBaseX + areaNumber * segmentWidth; }

        public void LoadAttributes(int id)
        {
            ExlTable table = BattleTableSet.Instance.Players;
            ExlRow_kx row = id >= 1 && table != null ? table.GetRow(id) : null;
            if (row == null)
                return;
            attributes = new PlayerPojo_kx();
            PojoBase.FillRecordFromRow(attributes, table, row);
            hasBody = attributes.appearanceNumber > 0;
        }

        public void Configure(SpawnWave wave, float cellWidth, float cellHeight, int rowBaseX, int areaNumber, float segmentWidth)
        {
            if (wave == null || wave.typeIds == null || wave.typeIds.Count == 0)
                return;
            LoadAttributes(wave.typeIds[0]);
            this.rowBaseX = rowBaseX;
            this.segmentWidth = segmentWidth;
            this.areaNumber = areaNumber;
            direction = wave.spawnKind;
            scatter = wave.effectScatter == 2;
            startDelayMs = wave.effectStartDelayMs;
            shotsLeft = wave.effectShots;
            volleyCount = wave.effectVolleys;
            ComputeShotsPerVolley();
            volleyIntervalMs = wave.effectIntervalMs;
            activationMode = wave.effectActivation;
            SetTriggerRange(wave.triggerRangeText);
            this.cellWidth = cellWidth;
            this.cellHeight = cellHeight;
            SetEmitterIds(wave.emitterIdsText);
            SetAreaCells(wave.areaCellsText1, wave.areaCellsText2);
            armed = SelectTargets();
            LoadAppearance();
            ResetPose();
            PlaceOnGrid(wave.cellRow, wave.cellColumn);
            configured = true;
            SetShown(true);
            if (GetActor() != null)
                actor.RefreshDepth();
        }

        public void SetTriggerRange(string text)
        {
            if (string.IsNullOrEmpty(text))
                return;
            string[] parts = text.Split(Separators());
            if (parts.Length != 2)
                return;
            triggerRangeX = ParseInt(parts[0]);
            triggerRangeY = ParseInt(parts[1]);
        }

        char[] Separators()
        {
            if (separators == null)
                separators = new[] { '#' };
            return separators;
        }

        static int ParseInt(string text) { return int.Parse(text, System.Globalization.NumberStyles.Integer, System.Globalization.CultureInfo.InvariantCulture); }

        public void ComputeShotsPerVolley() { shotsPerVolley = (int)Math.Ceiling((double)shotsLeft / GetVolleyCount()); }

        public int GetVolleyCount()
        {
            if (volleyCount < 1)
                volleyCount = 1;
            return volleyCount;
        }

        public int ShotsThisVolley()
        {
            if (shotsLeft < shotsPerVolley)
                shotsPerVolley = shotsLeft;
            return shotsPerVolley;
        }

        public void Activate()
        {
            active = true;
            activatedAtMs = Now();
        }

        public bool IsInUse() { return GameObjectGetter().activeSelf; }

        public void Update() { Tick(); }

        // Out of shots, the effect goes at the frame after its last volley.
        public void Tick()
        {
            if (active && armed)
            {
                if (Now() - activatedAtMs < startDelayMs || Now() - lastVolleyAtMs <= volleyIntervalMs)
                    return;
                armed = false;
                if (hasBody)
                    StartBodyAction();
                else
                    FireVolley(0);
                lastVolleyAtMs = Now();
            }
            else if (active)
                Deactivate();
        }

        public void FireVolley(int overrideId)
        {
            int side = direction == 2 ? -1 : 1;
            float angle = direction == 1 || direction == 2 ? 0f : direction == 3 ? -90f : direction == 4 ? 90f : OwnAngle;
            int n = ShotsThisVolley();
            if (n <= 0)
                return;
            shotsLeft -= n;
            for (int i = 0; i < n; i++)
                FireShot(overrideId, side, angle);
            if (shotsLeft > 0)
                armed = SelectTargets();
        }

        public void FireShot(int overrideId, int side, float angle)
        {
            TargetSlot slot = NextTarget();
            if (slot == null)
            {
                Deactivate();
                return;
            }
            int emitterId = overrideId > 0 ? overrideId : slot.emitterId;
            int level = attributes != null ? attributes.GetBarLabelValue() : 0;
            float bonus = attributes != null ? IntegerEncrypt_kx.ToInt(attributes.attr2) : 0f;
            slot.GetEmitter().Fire(0, 1, 2, attributes, side, emitterId, angle, slot.x, slot.y, slot.y, level, GetAttackValue(),
                bonus, 0f, hitEnabled, null, null);
            slot.inUse = false;
        }

        public float GetAttackValue()
        {
            if (attributes == null)
                return 0f;
            if (attributes.classValue == 2)
                return IntegerEncrypt_kx.ToInt(attributes.attr26) + IntegerEncrypt_kx.ToInt(attributes.attr11);
            return IntegerEncrypt_kx.ToInt(attributes.attr29) + IntegerEncrypt_kx.ToInt(attributes.attr14);
        }

        public void StartBodyAction()
        {
            if (GetActor() != null)
                actor.PlayAction(ActionAnimation, 4, GetFacing(), true, null, FireVolley, FinishBodyAction);
        }

        public void FinishBodyAction()
        {
            if (hasBody && !armed)
            {
                actor.PlayAnimation(IdleAnimation, null, null);
                actor.PlayAnimation(ExitAnimation, null, HideNow);
                Deactivate();
                return;
            }
            ResetPose();
        }

        public void HideNow() { SetShown(false); }

        public void Deactivate()
        {
            if (hasBody)
                return;
            configured = false;
            active = false;
            SetShown(false);
        }

        public Vector3 GetFacing()
        {
            if (facing.x == 0f && facing.y == 0f)
                facing.x = direction == 2 ? -1f : 1f;
            return facing;
        }

        public void LoadAppearance()
        {
            if (GetActor() != null && attributes != null)
                actor.SetupSkin(attributes.clipSetName, attributes.appearanceNumber, attributes.monsterTextureSet, "",
                    attributes.appearanceText, "", "", false, new string[0]);
        }

        public void ResetPose()
        {
            if (GetActor() != null)
                actor.StandReset(PoseAnimation, GetFacing());
        }

        public void PlaceOnGrid(int row, int column)
        {
            Transform place = TransformGetter();
            MapBounds map = GetMapArea();
            float bottom = map != null ? map.bottom : 0f;
            place.PositionSetter(new Vector3(SectionLeftX() + cellWidth * (column - 1) + cellWidth / 2f,
                bottom + cellHeight * (row - 1) + cellHeight / 2f, place.PositionGetter().z));
        }

        public ActorBehaviour GetActor()
        {
            if (actor == null)
                actor = GetComponent<ActorBehaviour>();
            return actor;
        }

        // Hiding frees every target point and forgets the emitter ids.
        public void SetShown(bool shown)
        {
            if (!shown)
            {
                configured = false;
                active = false;
                ClearTargets();
                ClearEmitterIds();
            }
            SpriteAnim.SpriteRenderer renderer = GetComponent<SpriteAnim.SpriteRenderer>();
            if (renderer != null)
                renderer.SetVisible(shown);
            GameObjectGetter().SetActiveRecursively(shown);
        }

        public void Release()
        {
            if (GetActor() != null)
                actor.Release();
            Object.DestroyNoDelay(GameObjectGetter());
        }
    }
}
