Shader "Test/Combiners" {
SubShader { Pass {
    SetTexture [_A] { combine texture * primary, texture }
    SetTexture [_B] { combine previous lerp (texture) constant }
    SetTexture [_C] { combine texture * primary double }
    SetTexture [_D] { combine previous }
    SetTexture [_E] { combine texture + previous quad, one - texture alpha }
    SetTexture [_F] { combine texture +- previous }
    SetTexture [_G] { combine texture - previous }
    SetTexture [_H] { combine texture dot3 primary }
    SetTexture [_I] { combine texture dot3rgba primary alpha }
    SetTexture [_J] { combine texture * primary + constant }
    SetTexture [_K] { combine texture * primary +- constant }
    SetTexture [_L] { combine texture * primary - constant alpha Double }
    SetTexture [_M] { ConstantColor [_Tint] Matrix [_TexMatrix] }
    SetTexture [_N]
}}
}
