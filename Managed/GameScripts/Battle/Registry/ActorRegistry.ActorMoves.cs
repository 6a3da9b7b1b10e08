// What goods and monsters need of the move and launch components on an object: the move component
// (MonsterPlacementComponent) places and walks the object, the launch component
// (ScaledAmountComponent) loads and performs its configured moves. An object without the component
// is left alone. Each operation is virtual so that a test registry can stand in for them.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Whether the object carries a move component.
        public virtual bool HasObjectMover(GameObject holder) { return PartOf<MonsterPlacementComponent>(holder) != null; }

        // The move component's active flag.
        public virtual void SetObjectMoverEnabled(GameObject holder, bool enabled)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement != null)
                placement.actorActive = enabled;
        }

        // The launch component's active flag.
        public virtual void SetObjectLauncherEnabled(GameObject holder, bool enabled)
        {
            ScaledAmountComponent launcher = PartOf<ScaledAmountComponent>(holder);
            if (launcher != null)
                launcher.actorActive = enabled;
        }

        // The launch component loads the move record in advance.
        public virtual void PreloadObjectMove(GameObject holder, int moveId)
        {
            ScaledAmountComponent launcher = PartOf<ScaledAmountComponent>(holder);
            if (launcher != null)
                launcher.LoadMove(moveId);
        }

        // The launch component performs a configured move toward the first point along the second;
        // the flag is not read.
        public virtual void LaunchObjectMove(GameObject holder, int moveId, Vector3 first, Vector3 second, int flag)
        {
            ScaledAmountComponent launcher = PartOf<ScaledAmountComponent>(holder);
            if (launcher != null)
                launcher.StartMove(moveId, first, second, null);
        }

        // The move component places the object on a cell of its own grid.
        public virtual void PlaceObjectAtCell(GameObject holder, int row, int column)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement != null)
                placement.PlaceAtCell(row, column);
        }

        // The move component takes the object to the cell of the given grid, facing the sign.
        public virtual void MoveObjectToCell(GameObject holder, int facing, float originX, float originY, float cellWidth,
            float cellHeight, int row, int column)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement != null)
                placement.PlaceAtGridCell(facing, originX, originY, cellWidth, cellHeight, row, column);
        }

        // The move component starts its action toward the point, facing the action value's sign.
        public virtual void MoveObjectTo(GameObject holder, float x, float y, float z, int actionValue)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement != null)
                placement.StartActionAt(x, y, z, actionValue);
        }

        // The move component carries the object toward the point with the move at the speed.
        public virtual void LaunchObjectToward(GameObject holder, Vector3 target, float speed, int moveId)
        {
            MonsterPlacementComponent placement = PartOf<MonsterPlacementComponent>(holder);
            if (placement != null)
                placement.StartMoveWithSpeed(moveId, target.x, target.y, target.z, speed);
        }
    }
}
