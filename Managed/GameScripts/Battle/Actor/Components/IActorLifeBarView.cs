// A view that shows an actor's life (an overhead bar of the scene): it gives the face its gauge
// drives, so the battle's bar tables hold such views without naming their types.
namespace GameScripts.Battle
{
    public interface IActorLifeBarView
    {
        IActorLifeBar LifeBar();
    }
}
