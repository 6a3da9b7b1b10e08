// The goods' moves (placed on a cell, walked to a cell, moved to a point, brought in from the side
// of the playing area), the frame update that notices arrivals and hides goods flown out of the
// area, and the touches of the local player's actor: heals, amounts and exits.
using System.Collections.Generic;
using GameScripts.GameState;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class GoodsMgr_kx
    {
        public const float OutsideMargin = 100f;
        public const string PercentSuffix = "%";
        public static readonly Color AmountColour = new Color(1f, 0f, 0f, 1f);
        public static readonly Color AmountSecondColour = new Color(1f, 0.9215686f, 0.01568628f, 1f);

        bool HasMover()
        {
            EnsureRegistry();
            return actorRegistry != null && actorRegistry.HasObjectMover(GameObjectGetter());
        }

        void RefreshDepth()
        {
            ActorBehaviour actor = GetActorBehaviour();
            if (actor != null)
                actor.RefreshDepth();
        }

        public void PlaceAtCell(int key, int row, int column, int unused, int valueA, int valueB, GoodsArrivalCallback callback)
        {
            if (key <= 0 || !HasMover())
                return;
            state = 1;
            actorRegistry.PlaceObjectAtCell(GameObjectGetter(), row, column);
            callbackValueA = valueA;
            callbackValueB = valueB;
            arrivalCallback = callback;
            RefreshDepth();
        }

        public void MoveToCell(int facing, float originX, float originY, float cellWidth, float cellHeight, int row, int column)
        {
            if (!HasMover())
                return;
            this.facing = facing;
            state = 1;
            actorRegistry.MoveObjectToCell(GameObjectGetter(), facing, originX, originY, cellWidth, cellHeight, row, column);
            arrivalCallback = null;
            RefreshDepth();
        }

        public void StartActorAction(float x, float y, float z, int actionValue, float speed)
        {
            if (!HasMover())
                return;
            ActorBehaviour actor = GetActorBehaviour();
            if (speed > 0f && actor != null && actor.GetSpriteRenderer() != null)
                actor.GetSpriteRenderer().playbackSpeed = speed;
            state = 1;
            actorRegistry.MoveObjectTo(GameObjectGetter(), x, y, z, actionValue);
            arrivalCallback = null;
            RefreshDepth();
        }

        // Starts 100 outside the playing area on the side away from the point (left for a point at
        // or right of the centre) and flies across to stop distance short of it.
        public void EnterFromSide(float distance, float x, float y, float z, int valueA, int valueB, GoodsArrivalCallback callback)
        {
            float side = 1f;
            if (sceneArea != null)
            {
                float centre = sceneArea.GetCentreX(), half = sceneArea.width / 2f;
                Vector3 start;
                if (!(x < centre))
                    start = new Vector3(centre - half - OutsideMargin, y, z);
                else
                {
                    start = new Vector3(centre + half + OutsideMargin, y, z);
                    side = -1f;
                }
                TransformGetter().PositionSetter(start);
            }
            if (HasMover())
                actorRegistry.LaunchObjectToward(GameObjectGetter(), new Vector3(x - side * distance, y, z), launchSpeed,
                    config != null ? config.effectId : 0);
            callbackValueA = valueA;
            callbackValueB = valueB;
            arrivalCallback = callback;
            state = 1;
            RefreshDepth();
        }

        public void Update() { Tick(); }

        public void Tick()
        {
            ActorBehaviour actor = GetActorBehaviour();
            if (state == 1 && actor != null && actor.actionState == 1)
            {
                state = 2;
                arrivedAtMs = GameEventHub.GetServerTimeMs();
                actor.RefreshDepth();
                GoodsArrivalCallback callback = arrivalCallback;
                arrivalCallback = null;
                if (callback != null)
                    callback(callbackValueA, callbackValueB, this);
            }
            if (state == 4)
            {
                if (sceneArea != null && actor != null)
                    HideWhenOutside(actor.moveDirX >= 0f);
                return;
            }
            if (state != 2 || config == null)
                return;
            int type = config.goodsType;
            if (type != HealType && type != ExtraAmountType && type != ExitType && type != AmountType)
                return;
            if (GameEventHub.GetServerTimeMs() - arrivedAtMs <= touchDelayMs)
                return;
            EnsureRegistry();
            if (actorRegistry == null || actorRegistry.scene.playerActors == null)
                return;
            long own = LocalPlayerId();
            foreach (ActorObjectPojo_kx player in new List<ActorObjectPojo_kx>(actorRegistry.scene.playerActors.Values))
            {
                if (player == null || player.id != own || player.rootObject == null)
                    continue;
                Vector3 at = player.rootObject.transform.PositionGetter();
                if (!ContainsPoint(at.x, at.y, at.z))
                    continue;
                switch (type)
                {
                    case HealType: ApplyHeal(player, true); break;
                    case ExtraAmountType: ApplyExtraAmount(player, true); break;
                    case ExitType:
                        if (TryReachExit())
                            SetActorVisible(false);
                        break;
                    case AmountType: ApplyConfigAmount(player, true); break;
                }
            }
        }

        void HideWhenOutside(bool headingRight)
        {
            float centre = sceneArea.GetCentreX(), half = sceneArea.width / 2f;
            float x = TransformGetter().PositionGetter().x;
            if (headingRight ? x > centre + half + OutsideMargin : x < centre - half - OutsideMargin)
                SetActorVisible(false);
        }

        static long LocalPlayerId()
        {
            LocalPlayerInfo player = Singleton<GameEventHub>.instance.localPlayerInfo;
            return player != null ? player.id : 0;
        }

        // The sprite's box, reaching half its height below the goods' position and its full height above.
        public bool ContainsPoint(float x, float y, float z)
        {
            ActorBehaviour actor = GetActorBehaviour();
            if (actor == null || GetSpriteRenderer() == null)
                return false;
            float w = spriteRenderer.maxU - spriteRenderer.minU, h = spriteRenderer.maxV - spriteRenderer.minV;
            Vector3 at = TransformGetter().PositionGetter();
            return at.x - w / 2f <= x && x <= at.x + w / 2f && at.y - h / 2f <= y && y <= at.y + h;
        }

        // An exit counts once the player has moved on past its area or the result is decided.
        public bool TryReachExit()
        {
            if (config == null || config.goodsType != ExitType)
                return false;
            EnsureRegistry();
            if (actorRegistry != null && (actorRegistry.state.areaIndex > areaId || actorRegistry.state.resultShown))
            {
                ReachExit();
                return true;
            }
            return false;
        }

        // An exit with a scene-switch row leads to its map; one without wins the battle.
        public void ReachExit()
        {
            EnsureRegistry();
            if (actorRegistry == null)
                return;
            string map, data;
            if (exitTextId > 0 && actorRegistry.SceneSwitchTexts(exitTextId, out map, out data))
                actorRegistry.SwitchScene(map, data);
            else
                actorRegistry.WinBattle();
        }

        public void ApplyHeal(ActorObjectPojo_kx actor, bool report)
        {
            // Heals relayed from other clients are never negative.
            if (actor != null && config != null && config.amount >= 0)
            {
                EnsureRegistry();
                if (actorRegistry != null)
                {
                    actorRegistry.HealActorPercent(actor, config.amount / 100f, config.healKind);
                    if (actorRegistry.state.battleType == 1 && report)
                        MsgSender.SendCrossClear(config.id, uniqueId, (int)actor.id);
                }
            }
            SetActorVisible(false);
        }

        public void ApplyConfigAmount(ActorObjectPojo_kx actor, bool report) { ApplyAmount(actor, amount, report); }
        public void ApplyExtraAmount(ActorObjectPojo_kx actor, bool report) { ApplyAmount(actor, extraAmount, report); }

        // A negative amount (an extra amount never given, or a corrupt relay) adds nothing.
        void ApplyAmount(ActorObjectPojo_kx actor, int value, bool report)
        {
            if (actor != null && value >= 0)
            {
                actor.collectedCount += value;
                EnsureRegistry();
                if (actorRegistry != null)
                {
                    actorRegistry.ShowFloatingNumber(actor, value, AmountColour, AmountSecondColour);
                    if (actorRegistry.state.battleType == 1 && report && config != null)
                        MsgSender.SendCrossClear(config.id, uniqueId, (int)actor.id);
                }
            }
            SetActorVisible(false);
        }

        public ActorObjectPojo_kx FindPlayerActor(long id)
        {
            EnsureRegistry();
            if (id <= 0 || actorRegistry == null || actorRegistry.scene.playerActors == null)
                return null;
            foreach (ActorObjectPojo_kx actor in actorRegistry.scene.playerActors.Values)
                if (actor != null && actor.id == id)
                    return actor;
            return null;
        }

        public void CollectAmountById(long id, bool report)
        {
            ActorObjectPojo_kx actor = FindPlayerActor(id);
            if (actor != null)
                ApplyExtraAmount(actor, report);
        }

        public void HealById(long id, bool report)
        {
            ActorObjectPojo_kx actor = FindPlayerActor(id);
            if (actor != null && config != null)
                ApplyHeal(actor, report);
        }

        public void ApplyConfigAmountById(long id) { ApplyConfigAmount(FindPlayerActor(id), false); }

        public static float ParsePercent(string text)
        {
            if (text == null)
                return 0f;
            string trimmed = text.Trim();
            if (trimmed.EndsWith(PercentSuffix, System.StringComparison.Ordinal))
                trimmed = trimmed.Substring(0, trimmed.Length - 1);
            return float.Parse(trimmed, System.Globalization.CultureInfo.InvariantCulture);
        }
    }
}
