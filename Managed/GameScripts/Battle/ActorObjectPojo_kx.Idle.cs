// The actor's alternate idle component, looked up with the others and released with the actor.
namespace GameScripts.Battle
{
    public partial class ActorObjectPojo_kx
    {
        public AlternateIdleComponent altIdle;

        void InitIdleComponent()
        {
            if (altIdle == null)
                altIdle = rootObject.GetComponent<AlternateIdleComponent>();
        }

        void ReleaseIdleComponent()
        {
            if (altIdle != null)
                altIdle.Release();
            altIdle = null;
        }
    }
}
