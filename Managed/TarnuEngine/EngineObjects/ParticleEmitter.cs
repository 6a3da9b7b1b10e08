// The legacy particle emitter component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The legacy particle emitter component.</summary>
    public class ParticleEmitter : Component
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public ParticleEmitter() {}
    }
}
