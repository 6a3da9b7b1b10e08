// Inheritance: subshader state reaches every pass, pass state stays in its pass.
Shader "Test/State" {
SubShader {
    Tags { "Queue" = "Transparent" "RenderType" = "Opaque" "Queue" = "Overlay" }
    LOD 200.7
    ZWrite Off
    Pass {
        Name "first"
        Tags { "Queue" = "Geometry" "LightMode" = "ForwardBase" }
        ZTest Greater Cull Front Lighting On AlphaToMask True SeparateSpecular On
        AlphaTest Greater [_Cutoff]
        Blend SrcAlpha OneMinusSrcAlpha
        BlendOp RevSub, Max
        ColorMask RGB
        Color (1, 0, 0, 1)
        Offset -1, -2
        ColorMaterial AmbientAndDiffuse
        Material { Diffuse (1, 0, 0, 1) }
        Fog { Mode Off }
        BindChannels { Bind "vertex", vertex Bind "tangent", TexCoord1 Bind "texcoord0", ATTR3 }
    }
    Cull Off
    Pass {
        ZTest Off AlphaTest Off Blend Off BlendOp Sub ZWrite On
        Material { Ambient [_A] Specular (0.5, 0.5, 0.5) Emission (0, 0, 1, 1) Shininess [_Shininess] }
        Fog { Color (0.1, [_FogR], 0.3, 1) Mode Exp2 Density 0.25 Range 10, [_FogEnd] }
        Blend One Zero, DstColor SrcColor
    }
}
}
