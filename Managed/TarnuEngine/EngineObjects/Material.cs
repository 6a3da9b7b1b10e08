// A material: a shader with named colour, texture and float properties. The main colour and the
// main texture are the properties the engine's shaders use under those names. A vector property is
// stored as a colour of the same four floats.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    public class Material : Object
    {
        const string MainColorName = "_Color";
        const string MainTextureName = "_MainTex";

        public Material(Shader shader) { Internal_CreateWithShader(this, shader); }
        public Material(Material source) { Internal_CreateWithMaterial(this, source); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_CreateWithShader(Material self, Shader shader);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_CreateWithMaterial(Material self, Material source);

        public extern Shader shader
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        public Color ColorGetter() { return GetColor(MainColorName); }
        public void ColorSetter(Color color) { SetColor(MainColorName, color); }
        public Texture MainTextureGetter() { return GetTexture(MainTextureName); }
        public void MainTextureSetter(Texture texture) { SetTexture(MainTextureName, texture); }
        public void MainTextureOffsetSetter(Vector2 offset) { SetTextureOffset(MainTextureName, offset); }
        public void MainTextureScaleSetter(Vector2 scale) { SetTextureScale(MainTextureName, scale); }

        public void SetColor(string propertyName, Color color) { INTERNAL_CALL_SetColor(this, propertyName, ref color); }
        public void SetVectorAsColor(string propertyName, Vector4 vector) { SetColor(propertyName, new Color(vector.x, vector.y, vector.z, vector.w)); }
        public void SetTextureOffset(string propertyName, Vector2 offset) { INTERNAL_CALL_SetTextureOffset(this, propertyName, ref offset); }
        public void SetTextureScale(string propertyName, Vector2 scale) { INTERNAL_CALL_SetTextureScale(this, propertyName, ref scale); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_SetColor(Material self, string propertyName, ref Color color);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern Color GetColor(string propertyName);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void SetTexture(string propertyName, Texture texture);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern Texture GetTexture(string propertyName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_SetTextureOffset(Material self, string propertyName, ref Vector2 offset);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_SetTextureScale(Material self, string propertyName, ref Vector2 scale);
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void SetFloat(string propertyName, float value);

        // Activates one pass of the shader for immediate drawing; false (and logged) for a pass the
        // active subshader lacks, false without a message for one the quality level refuses.
        [MethodImpl(MethodImplOptions.InternalCall)] public extern bool SetPass(int pass);
    }
}
