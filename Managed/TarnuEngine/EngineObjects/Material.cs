// A material: a shader with named colour, texture and float properties. The main colour and the
// main texture are the properties the engine's shaders use under those names. A vector property is
// stored as a colour of the same four floats.
using System.Runtime.CompilerServices;

namespace TarnuEngine
{
    /// <summary>A shader and the values of its properties (colours, textures, numbers), as renderers draw with it. Property names are the shader's, such as "_Color" and "_MainTex".</summary>
    public class Material : Object
    {
        const string MainColorName = "_Color";
        const string MainTextureName = "_MainTex";

        /// <summary>Makes a material of the given shader, its properties at the shader's defaults.</summary>
        public Material(Shader shader) { Internal_CreateWithShader(this, shader); }
        /// <summary>Makes a copy of a material.</summary>
        public Material(Material source) { Internal_CreateWithMaterial(this, source); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_CreateWithShader(Material self, Shader shader);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void Internal_CreateWithMaterial(Material self, Material source);

        /// <summary>The shader the material draws with.</summary>
        public extern Shader shader
        {
            [MethodImpl(MethodImplOptions.InternalCall)] get;
            [MethodImpl(MethodImplOptions.InternalCall)] set;
        }

        /// <summary>The main colour (the property "_Color").</summary>
        public Color ColorGetter() { return GetColor(MainColorName); }
        /// <summary>Sets the main colour (the property "_Color").</summary>
        public void ColorSetter(Color color) { SetColor(MainColorName, color); }
        /// <summary>The main texture (the property "_MainTex").</summary>
        public Texture MainTextureGetter() { return GetTexture(MainTextureName); }
        /// <summary>Sets the main texture (the property "_MainTex").</summary>
        public void MainTextureSetter(Texture texture) { SetTexture(MainTextureName, texture); }
        /// <summary>Sets the offset of the main texture's coordinates.</summary>
        public void MainTextureOffsetSetter(Vector2 offset) { SetTextureOffset(MainTextureName, offset); }
        /// <summary>Sets the scale of the main texture's coordinates.</summary>
        public void MainTextureScaleSetter(Vector2 scale) { SetTextureScale(MainTextureName, scale); }

        /// <summary>Sets the named colour property.</summary>
        public void SetColor(string propertyName, Color color) { INTERNAL_CALL_SetColor(this, propertyName, ref color); }
        /// <summary>Sets the named vector property from four numbers.</summary>
        public void SetVectorAsColor(string propertyName, Vector4 vector) { SetColor(propertyName, new Color(vector.x, vector.y, vector.z, vector.w)); }
        /// <summary>Sets the offset of the named texture's coordinates.</summary>
        public void SetTextureOffset(string propertyName, Vector2 offset) { INTERNAL_CALL_SetTextureOffset(this, propertyName, ref offset); }
        /// <summary>Sets the scale of the named texture's coordinates.</summary>
        public void SetTextureScale(string propertyName, Vector2 scale) { INTERNAL_CALL_SetTextureScale(this, propertyName, ref scale); }

        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_SetColor(Material self, string propertyName, ref Color color);
        /// <summary>The named colour property.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern Color GetColor(string propertyName);
        /// <summary>Sets the named texture property.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void SetTexture(string propertyName, Texture texture);
        /// <summary>The named texture property.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern Texture GetTexture(string propertyName);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_SetTextureOffset(Material self, string propertyName, ref Vector2 offset);
        [MethodImpl(MethodImplOptions.InternalCall)] static extern void INTERNAL_CALL_SetTextureScale(Material self, string propertyName, ref Vector2 scale);
        /// <summary>Sets the named number property.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern void SetFloat(string propertyName, float value);

        // Activates one pass of the shader for immediate drawing; false (and logged) for a pass the
        // active subshader lacks, false without a message for one the quality level refuses.
        /// <summary>Makes the material's pass of the given index current, for immediate-mode drawing; false when it cannot.</summary>
        [MethodImpl(MethodImplOptions.InternalCall)] public extern bool SetPass(int pass);
    }
}
