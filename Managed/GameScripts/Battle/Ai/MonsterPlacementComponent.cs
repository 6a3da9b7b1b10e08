// Where a monster appears when the battle makes it: just outside the visible field on the left or
// the right at a random height (announced to the server by the reporting client), in a cell of a
// grid laid over the field, or in a random row of a grid column; then it starts its entry action
// towards its target, by default a random player. It also starts the monster logic's actions
// towards a point and its moves at a given speed.
using System.Collections.Generic;
using GameScripts.Net;
using TarnuEngine;

namespace GameScripts.Battle
{
    public class MonsterPlacementComponent : ActorComponent
    {
        public const string MissingAreaText = "The battle area object is missing; monsters come in at no height";
        public const string PlacedInCellText = "A monster was placed in a grid cell";

        public static readonly string ActionClip;
        public static readonly string IdleClip;

        public BattleCameraController cameraController;
        public MapBounds battleArea;
        public ScaledAmountComponent movement;
        public ActorObjectPojo_kx target;
        public float cellWidth, cellHeight;
        public float gridExtraA;
        public float gridOriginY, gridOriginX;
        public float gridExtraB;
        // Set on an actor that homing bullets must not follow.
        public bool barsHoming;

        static MonsterPlacementComponent()
        {
            ActionClip = ScaledAmountComponent.ActionClip;
            IdleClip = ScaledAmountComponent.IdleClip;
        }

        public void Start()
        {
            Init();
            GetActorBehaviour();
            if (movement == null)
                movement = GetComponent<ScaledAmountComponent>();
            GameObject cameraObject = GameObject.Find(BattleCameraFollow.CameraName);
            if (cameraObject != null)
                cameraController = cameraObject.GetComponent<BattleCameraController>();
            FindBattleArea();
        }

        public void FindBattleArea()
        {
            GameObject area = GameObject.Find(ActorBehaviour.MapObjectName);
            if (area == null)
                Debug.LogWarningMessage(MissingAreaText);
            else
                battleArea = area.GetComponent<MapBounds>();
        }

        public void SetGrid(ActorObjectPojo_kx targetRecord, float a, float originY, float originX, float b, float cellW, float cellH)
        {
            target = targetRecord;
            gridExtraA = a;
            gridOriginY = originY;
            gridOriginX = originX;
            gridExtraB = b;
            cellWidth = cellW;
            cellHeight = cellH;
        }

        public void SetTarget(ActorObjectPojo_kx targetRecord) { target = targetRecord; }

        // Kind 1 either side, 6 the right, 4, 7 and 9 the grid cell, 8 and 10 a random row of the
        // column; any other kind places nothing.
        public void Place(int kind, int side, int row, int column, float clipSpeed)
        {
            if (GetActorBehaviour() != null && clipSpeed > 0f && GetSpriteAnimation() != null)
                spriteAnimation.speed = clipSpeed;
            if (target == null)
                PickRandomTarget();
            switch (kind)
            {
                case 1: SpawnAtRandomSide(side); break;
                case 4:
                case 7:
                case 9: PlaceAtCell(row, column); break;
                case 6: SpawnRight(side); break;
                case 8:
                case 10: PlaceAtRandomRow(row, column); break;
            }
        }

        // A random player of the registry's first table; a dead pick leaves no target.
        public void PickRandomTarget()
        {
            target = null;
            Dictionary<long, ActorObjectPojo_kx> players = EnsureRegistry() != null ? actorRegistry.scene.playerActors : null;
            if (players == null || players.Count == 0)
                return;
            int n = ActorRandom.Range(0, players.Count), i = 0;
            foreach (ActorObjectPojo_kx actor in players.Values)
                if (i++ == n && actor != null && (actor.behaviour == null || actor.behaviour.actionState != 8))
                    target = actor;
        }

        public void SpawnAtRandomSide(int side)
        {
            if (ActorRandom.Range(1, 3) == 1)
                SpawnLeft(side);
            else
                SpawnRight(side);
        }

        public void SpawnRight(int side) { SpawnAtSide(side, 1); }

        public void SpawnLeft(int side) { SpawnAtSide(side, -1); }

        // 80 to 150 beyond the view's edge of the side, facing into the field, at a whole height 50
        // in from the area's bottom and top; nothing without a target.
        void SpawnAtSide(int side, int edgeSign)
        {
            if (target == null)
                PickRandomTarget();
            if (target == null)
                return;
            Vector3 p = Position();
            MapBounds area = GetActorBehaviour() != null && actorBehaviour.mapBounds != null ? actorBehaviour.mapBounds : battleArea;
            if (area != null)
                p.y = ActorRandom.Range(area.bottom + 50, area.top - 50);
            float edge = ViewX() + edgeSign * ViewWidth() / 2f;
            p.x = edgeSign > 0 ? Random.Range(edge + 80f, edge + 150f) : Random.Range(edge - 150f, edge - 80f);
            var facing = new Vector3(-edgeSign, 0f, 0f);
            if (actorBehaviour != null)
                actorBehaviour.StandReset(IdleClip, facing);
            TransformGetter().PositionSetter(p);
            if (actorBehaviour != null)
                actorBehaviour.RefreshDepth();
            if (reportsEvents)
                MsgSender.SendAddMonster(actorRegistry != null ? actorRegistry.battleValue : 0, actorId, record != null ? record.id : 0, side,
                                         target.id, p, (int)facing.x);
        }

        float ViewX() { return cameraController != null ? cameraController.TransformGetter().PositionGetter().x : 0f; }

        float ViewWidth() { return cameraController != null ? cameraController.GetViewWidth() : 0f; }

        public void PlaceAtRandomRow(int rowCount, int column) { PlaceInCell(ActorRandom.Range(1, rowCount), column); }

        public void PlaceAtCell(int row, int column)
        {
            PlaceInCell(row, column);
            if (reportsEvents)
                Debug.LogMessage(PlacedInCellText);
        }

        // At the cell's centre, facing the target (right unless the target stands to the left).
        void PlaceInCell(int row, int column)
        {
            Vector2 centre = MonsterAiController.CellCentre(gridOriginX, gridOriginY, cellWidth, cellHeight, row, column);
            Vector3 p = Position();
            p.x = centre.x;
            p.y = centre.y;
            TransformGetter().PositionSetter(p);
            if (GetActorBehaviour() == null)
                return;
            bool left = target != null && target.rootObject != null && target.rootObject.transform.PositionGetter().x < p.x;
            actorBehaviour.MoveScripted(ActionClip, new Vector3(left ? -1f : 1f, 0f, 0f), 0f, p, null);
        }

        public void PlaceAtGridCell(int sign, float originX, float originY, float cellW, float cellH, int row, int column)
        {
            Vector2 centre = MonsterAiController.CellCentre(originX, originY, cellW, cellH, row, column);
            Vector3 p = Position();
            p.x = centre.x;
            p.y = centre.y;
            if (GetActorBehaviour() != null)
            {
                TransformGetter().PositionSetter(p);
                actorBehaviour.MoveScripted(ActionClip, new Vector3(sign, 1f, 0f), 0f, p, null);
            }
            if (reportsEvents)
                Debug.LogMessage(PlacedInCellText);
        }

        // The target is the registry's player of the id when it holds one.
        public void StartActionOnActor(long id, float x, float y, float z, int sign)
        {
            ActorObjectPojo_kx found = EnsureRegistry() != null ? actorRegistry.GetPlayerActor(id) : null;
            if (found != null)
                target = found;
            if (GetActorBehaviour() == null)
                return;
            actorBehaviour.MoveScripted(ActionClip, new Vector3(sign, 1f, 0f), 0f, new Vector3(x, y, z), null);
            actorBehaviour.RefreshDepth();
        }

        // Faces left for a point left of the actor.
        public void StartActionAt(float x, float y, float z, int sign)
        {
            if (GetActorBehaviour() == null)
                return;
            var facing = new Vector3(x < Position().x ? -1f : sign, 1f, 0f);
            actorBehaviour.MoveScripted(ActionClip, facing, 0f, new Vector3(x, y, z), null);
        }

        // A move whose record is found takes its speed from the record.
        public void StartMoveWithSpeed(int moveId, float x, float y, float z, float speed)
        {
            if (movement == null)
                return;
            movement.speed = speed;
            movement.StartMove(moveId, new Vector3(x, y, z), Vector3.Zero, null);
        }

        Vector3 Position() { return TransformGetter().PositionGetter(); }
    }
}
