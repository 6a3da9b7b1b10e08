// The particle system component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    /// <summary>The particle system component.</summary>
    public class ParticleSystem : Component
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public ParticleSystem() {}
    }
}
