// The side and the shared (report-to-server) flag handed to every component of an actor.
namespace GameScripts.Battle
{
    public partial class ActorObjectPojo_kx
    {
        ActorComponentBase[] Components() { return new ActorComponentBase[] { sequence, gauge, movement, attack, skill, list, skillSet }; }

        // Side 1 is the side kept in the registry's monsterActors, 2 the local side.
        public void SetSide(int side)
        {
            foreach (ActorComponentBase component in Components())
                if (component != null)
                    component.side = side;
        }

        // While set the components report their actor's actions to the server.
        public void SetComponentsFlag(bool reports)
        {
            foreach (ActorComponentBase component in Components())
                if (component != null)
                    component.reportsEvents = reports;
        }
    }
}
