// The light component; scripts reach its colour.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>The light component; scripts reach its colour.</summary>
    public class Light : Behaviour
    {
        /// <summary>Does nothing: components are created by the engine, not with new.</summary>
        public Light() {}

        /// <summary>The light's colour.</summary>
        public Color ColorGetter() { Color value; INTERNAL_get_color(out value); return value; }
        /// <summary>Sets the light's colour.</summary>
        public void ColorSetter(Color value) { INTERNAL_set_color(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_color(out Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_color(ref Color value);
    }
}
