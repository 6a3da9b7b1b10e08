// A table of the overhead bars of a battle by actor id, as the registry's bar tables look the
// actors' life bars up in it: null for a bar it does not hold.
namespace GameScripts.Battle
{
    public interface IActorLifeBarTable
    {
        IActorLifeBar BarOf(long actorId);
        // The first bar of kind 1 (the alternate prefab), which serves an actor without a bar.
        IActorLifeBar FirstFreeBar();
        void ResetLayout();
        // A new bar of kind 1 for the actor, its label value as the level.
        IActorLifeBar AddBar(long actorId, string name, int label, float ratio);
    }
}
