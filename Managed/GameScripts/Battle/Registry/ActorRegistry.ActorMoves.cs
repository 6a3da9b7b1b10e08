// What goods and players need of the move and launch components on an actor's object (built with
// the actors' movement): each operation here does nothing (or answers "none") until they are, and
// each is virtual so that a test registry can stand in for them.
using TarnuEngine;

namespace GameScripts.Battle
{
    public partial class ActorRegistry
    {
        // Whether the object carries a move component.
        public virtual bool HasObjectMover(GameObject holder) { return false; }
        // The move component's actionsEnabled.
        public virtual void SetObjectMoverEnabled(GameObject holder, bool enabled) {}
        // The launch component's actionsEnabled.
        public virtual void SetObjectLauncherEnabled(GameObject holder, bool enabled) {}
        // The launch component loads the move record in advance.
        public virtual void PreloadObjectMove(GameObject holder, int moveId) {}
        // The launch component performs a configured move.
        public virtual void LaunchObjectMove(GameObject holder, int moveId, Vector3 first, Vector3 second, int flag) {}
        // The move component places the object on a cell of its own grid.
        public virtual void PlaceObjectAtCell(GameObject holder, int row, int column) {}
        // The move component walks the object to the cell of the given grid.
        public virtual void MoveObjectToCell(GameObject holder, int facing, float originX, float originY, float cellWidth,
            float cellHeight, int row, int column) {}
        // The move component moves the object to the point.
        public virtual void MoveObjectTo(GameObject holder, float x, float y, float z, int actionValue) {}
        // The move component carries the object toward the point with the move.
        public virtual void LaunchObjectToward(GameObject holder, Vector3 target, float speed, int moveId) {}
    }
}
