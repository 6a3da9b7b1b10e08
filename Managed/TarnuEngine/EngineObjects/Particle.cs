// One particle of a legacy emitter as scripts see it: the 60-byte block copied to and from the
// engine's particle record (its colour widened to floats).
using System.Runtime.InteropServices;

namespace TarnuEngine
{
    /// <summary>One particle of a legacy emitter as scripts see it, copied to and from the engine's particle record.</summary>
    [StructLayout(LayoutKind.Sequential)]
    public struct Particle
    {
        private Vector3 m_Position;
        private Vector3 m_Velocity;
        private float m_Size;
        private float m_Rotation;
        private float m_AngularVelocity;
        private float m_Energy;
        private float m_StartEnergy;
        private Color m_Color;

        /// <summary>The particle's position.</summary>
        public Vector3 position { get { return m_Position; } set { m_Position = value; } }
        /// <summary>The particle's velocity, in units per second.</summary>
        public Vector3 velocity { get { return m_Velocity; } set { m_Velocity = value; } }
        /// <summary>The particle's size in world units.</summary>
        public float size { get { return m_Size; } set { m_Size = value; } }
        /// <summary>The particle's rotation in degrees.</summary>
        public float rotation { get { return m_Rotation; } set { m_Rotation = value; } }
        /// <summary>The particle's angular velocity in degrees per second.</summary>
        public float angularVelocity { get { return m_AngularVelocity; } set { m_AngularVelocity = value; } }
        /// <summary>The particle's remaining life in seconds; the particle dies when it is not above 0.</summary>
        public float energy { get { return m_Energy; } set { m_Energy = value; } }
        /// <summary>The life in seconds the particle started with.</summary>
        public float startEnergy { get { return m_StartEnergy; } set { m_StartEnergy = value; } }
        /// <summary>The particle's colour.</summary>
        public Color color { get { return m_Color; } set { m_Color = value; } }
    }
}
