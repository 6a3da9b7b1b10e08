// The legacy particle emitter component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class ParticleEmitter : Component
    {
        public ParticleEmitter() {}
    }
}
