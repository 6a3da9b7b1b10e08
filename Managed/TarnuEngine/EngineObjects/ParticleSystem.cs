// The particle system component; its members come with the subsystem that builds it.
namespace TarnuEngine
{
    public class ParticleSystem : Component
    {
        public ParticleSystem() {}
    }
}
