// A companion that walks after its owner actor and stands a fixed distance behind it: it turns
// towards its follow point, speeds up while the owner keeps going one way, stands once it would
// reach the point, and sorts its sprite by its depth. Its table row gives its look, distance,
// acceleration and base speed.
using System;
using System.Globalization;
using GameScripts.GameState;
using GameScripts.Helpers;
using GameScripts.SceneKit;
using GameScripts.Tables;
using TarnuEngine;
using SpriteAnim;

namespace GameScripts.Battle
{
    public class Follower : MonoBehaviour
    {
        public const string FollowerAsset = "tables/battle_follower";
        public const string MissingMapText = "The follower finds no battle map";
        // A standing follower facing as its owner lets the owner this much farther than the distance.
        public const int StandSlack = 50;
        public const float NearTarget = 5f;
        // The follower table's columns, after the id: appearance number, distance, acceleration, speed.
        public const int AppearanceCell = 1, DistanceCell = 2, AccelerationCell = 3, SpeedCell = 4;

        // The follower table; loaded from its asset on first use, or set by a test.
        public static ExlTable table;
        static readonly NamedTables named = new NamedTables("Follower");

        public string appearanceName;
        public ActorBehaviour ownerBehaviour;
        public string standClipName;
        public string walkClipName;
        public MapBounds mapArea;
        public DepthBandGuide depthScaler;
        public ActorBehaviour ownBehaviour;
        public int configId;
        public int baseSpeed;
        public int followDistance;
        public IntegerEncrypt_kx acceleration;
        public int currentSpeed;
        public int state;
        public Vector2 direction;
        public float lastFacingX, lastFacingY;

        public Follower()
        {
            appearanceName = "follower";
            standClipName = "stand";
            walkClipName = "walk";
            followDistance = 1;
            state = 1;
            direction = new Vector2(0f, 0f);
        }

        public static ExlTable Table { get { return named.Loaded(ref table, FollowerAsset); } }

        ActorBehaviour Own()
        {
            if (ownBehaviour == null)
                ownBehaviour = GetComponent<ActorBehaviour>();
            return ownBehaviour;
        }

        // A row that is missing or does not parse is logged and leaves the follower as it was.
        public void Init(ActorObjectPojo_kx owner, int id)
        {
            if (owner != null && owner.rootObject != null)
                ownerBehaviour = owner.rootObject.GetComponent<ActorBehaviour>();
            configId = id;
            ExlTable rows = Table;
            ExlRow_kx row = rows != null ? rows.GetRow(id) : null;
            int look, distance, gain, speed;
            if (row == null || !Cell(row, AppearanceCell, out look) || !Cell(row, DistanceCell, out distance)
                || !Cell(row, AccelerationCell, out gain) || !Cell(row, SpeedCell, out speed))
            {
                Debug.LogWarningMessage("Follower row " + id + " is missing or not a number");
                return;
            }
            if (Own() != null)
                ownBehaviour.SetupSkin(appearanceName, look, "", "", "", "", null, false, null);
            followDistance = distance;
            SetAcceleration(gain);
            SnapToOwner();
            baseSpeed = speed;
            SetVisible(true);
        }

        static bool Cell(ExlRow_kx row, int position, out int value)
        {
            object cell = row.GetCell(position);
            string text = cell != null ? Convert.ToString(cell, CultureInfo.InvariantCulture) : null;
            return int.TryParse(text, NumberStyles.Integer, CultureInfo.InvariantCulture, out value);
        }

        void Update() { Step(Time.deltaTime); }

        // One frame of dt seconds.
        public void Step(float dt)
        {
            UpdateSpeed(dt);
            float dx = direction.x * currentSpeed * dt, dy = direction.y * currentSpeed * dt;
            if (WouldReach(dx, dy))
            {
                if (state != 1)
                    ArriveAt(OwnerFacingX(), FollowPoint());
                return;
            }
            if (!IsFarEnough())
                return;
            if (state != 2)
            {
                PlayClip(walkClipName);
                state = 2;
            }
            MoveBy(dx, dy);
        }

        static int FacingOf(ActorBehaviour behaviour) { return behaviour != null && behaviour.GetFacing().x < 0f ? -1 : 1; }

        int OwnerFacingX() { return FacingOf(ownerBehaviour); }

        int OwnFacingX() { return FacingOf(Own()); }

        Vector2 OwnFacingVector() { return Own() != null ? ownBehaviour.GetFacing() : new Vector2(1f, 1f); }

        Vector3 OwnerPosition() { return ownerBehaviour != null ? ownerBehaviour.TransformGetter().PositionGetter() : new Vector3(0f, 0f, 0f); }

        Vector3 Position() { return TransformGetter().PositionGetter(); }

        bool OwnerWalks()
        {
            int ownerState = ownerBehaviour != null ? ownerBehaviour.actionState : 0;
            return ownerState == 2 || ownerState == 3;
        }

        public Vector3 FollowPoint()
        {
            Vector3 p = OwnerPosition();
            return new Vector3(p.x - OwnerFacingX() * followDistance, p.y, p.z);
        }

        public void UpdateSpeed(float dt)
        {
            Vector3 target = FollowPoint(), position = Position();
            float dx = target.x - position.x, dy = target.y - position.y;
            float length = (float)Math.Sqrt(dx * dx + dy * dy);
            direction = length == 0f ? new Vector2(1f, 1f) : new Vector2(dx / length, dy / length);
            bool turned = UpdateFacingTowardsTarget();
            if (state == 1 || turned)
            {
                currentSpeed = baseSpeed;
                return;
            }
            Vector2 facing = OwnFacingVector();
            if (facing.x != lastFacingX || facing.y != lastFacingY)
            {
                currentSpeed += (currentSpeed - baseSpeed) / 2;
                lastFacingX = facing.x;
                lastFacingY = facing.y;
                return;
            }
            currentSpeed += (int)(dt * GetAcceleration());
            if (IsNearTarget())
                currentSpeed = (int)(ownerBehaviour != null ? ownerBehaviour.moveSpeed : 0f) / 2;
        }

        // Whether the follower had to turn round to face its follow point.
        public bool UpdateFacingTowardsTarget()
        {
            if (!IsFarEnough())
                return false;
            int s = FollowPoint().x < Position().x ? -1 : 1;
            bool turned = s != OwnFacingX();
            if (state != 1 && Own() != null)
            {
                if (OwnerWalks() && ownerBehaviour.moving)
                {
                    Vector2 ownerFacing = ownerBehaviour.GetFacing();
                    ownBehaviour.Face(ownerFacing.x, ownerFacing.y);
                }
                else
                    ownBehaviour.Face(s, 0f);
            }
            return turned;
        }

        public bool IsFarEnough()
        {
            Vector3 owner = OwnerPosition(), position = Position();
            float dx = owner.x - position.x, dy = owner.y - position.y;
            int distance = (int)Math.Sqrt(dx * dx + dy * dy);
            return !(state == 1 && OwnFacingX() == OwnerFacingX() && distance < followDistance + StandSlack);
        }

        public bool IsNearTarget()
        {
            Vector3 target = FollowPoint(), position = Position();
            if (Math.Abs(position.x - target.x) >= NearTarget || Math.Abs(position.y - target.y) >= NearTarget)
                return false;
            int directionSign = direction.x >= 0f ? 1 : -1;
            return OwnerWalks() && OwnerFacingX() == directionSign;
        }

        public bool WouldReach(float dx, float dy)
        {
            if (dx == 0f && dy == 0f)
                return true;
            if (OwnerWalks())
                return false;
            Vector3 target = FollowPoint(), position = Position();
            return (dx > 0f && target.x < position.x + dx) || (dx < 0f && position.x + dx < target.x)
                || (dy > 0f && target.y < position.y + dy) || (dy < 0f && position.y + dy < target.y);
        }

        void ArriveAt(int facing, Vector3 point)
        {
            PlayClip(standClipName);
            if (Own() != null)
                ownBehaviour.Face(facing, 0f);
            TransformGetter().PositionSetter(point);
            UpdateSortDepth();
            state = 1;
        }

        public void SnapToOwner() { ArriveAt(OwnerFacingX(), FollowPoint()); }

        void PlayClip(string clip)
        {
            if (Own() != null)
                ownBehaviour.PlayAnimation(clip, null, null);
        }

        void MoveBy(float dx, float dy)
        {
            if (float.IsNaN(dx) || float.IsNaN(dy))
                return;
            TransformGetter().TranslateBy(dx, dy, 0f);
            UpdateSortDepth();
        }

        public void UpdateSortDepth()
        {
            SpriteRenderer renderer = Own() != null ? ownBehaviour.GetSpriteRenderer() : null;
            int depth = (int)Position().y;
            if (renderer != null)
                renderer.depthOrder = depth;
            if (mapArea == null || depthScaler == null)
            {
                GameObject map = GameObject.Find(ActorBehaviour.MapObjectName);
                if (map != null)
                {
                    mapArea = map.GetComponent<MapBounds>();
                    depthScaler = map.GetComponent<DepthBandGuide>();
                }
                else
                    Debug.LogWarningMessage(MissingMapText);
            }
            if (renderer != null && mapArea != null && depthScaler != null)
                renderer.depthOrder = DepthBandGuide.ProportionToFiveHundred(Math.Min(depth, mapArea.top), depthScaler.bandHeight);
        }

        public void SetVisible(bool on)
        {
            SpriteRenderer renderer = Own() != null ? ownBehaviour.GetSpriteRenderer() : null;
            if (renderer != null)
                renderer.enabled = on;
            GameObjectGetter().SetActive(on);
        }

        public bool IsVisible()
        {
            SpriteRenderer renderer = Own() != null ? ownBehaviour.GetSpriteRenderer() : null;
            return renderer != null && renderer.enabled;
        }

        public void Release()
        {
            if (Own() != null)
                ownBehaviour.Release();
        }

        public int GetFollowDistance() { return followDistance; }
        public int GetAcceleration() { return IntegerEncrypt_kx.ToInt(acceleration); }
        public void SetAcceleration(int value) { acceleration = IntegerEncrypt_kx.FromInt(value); }
        public int GetCurrentSpeed() { return currentSpeed; }
        public int GetState() { return state; }
        public float GetLastFacingX() { return lastFacingX; }
        public float GetLastFacingY() { return lastFacingY; }
        public void SetPosition(Vector3 position) { TransformGetter().PositionSetter(position); }
        public float StepX(float dt) { return direction.x * currentSpeed * dt; }
        public float StepY(float dt) { return direction.y * currentSpeed * dt; }
    }
}
