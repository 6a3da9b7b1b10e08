// The light component; scripts reach its colour.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class Light : Behaviour
    {
        public Light() {}

        public Color ColorGetter() { Color value; INTERNAL_get_color(out value); return value; }
        public void ColorSetter(Color value) { INTERNAL_set_color(ref value); }
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_get_color(out Color value);
        [MethodImpl(MethodImplOptions.InternalCall)] extern void INTERNAL_set_color(ref Color value);
    }
}
