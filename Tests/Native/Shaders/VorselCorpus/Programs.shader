Shader "Test/Programs" {
SubShader {
    Program "vp" { SubProgram "gles " { "ignored: outside a pass" } }
    Pass {
        Program "vp" {
            SubProgram "d3d9 " { "d3d9 text" Vector 0 [_Skipped] Keywords { "SKIPPED_KEYWORD" } }
            SubProgram "opengl gles " {
                Keywords { "FOG_OFF" "POINT" }
                Bind "vertex" Vertex
                Bind "texcoord" TexCoord0
                "first text"
                "!!GLES vertex text"
                Float 3 [_F]
                Vector 4 [_V]
                Vector 5 [_V3] 3
                Matrix 0 [_M]
                Matrix 8 [_M3] 3
                SetBuffer 2 [_Buffer]
                BindCB "$Globals" 1
                ConstBuffer "$Globals" 128
                Vector 16 [_InBuffer]
                Matrix 32 [_InBufferMatrix] 2
            }
            SubProgram { "no renderer list" }
        }
        Program "fp" {
            SubProgram "gles " {
                "!!GLES fragment text"
                SetTexture 0 [_MainTex] 2D
                SetTexture 1 [_Bump] Cube 3
                SetTexture [_Third] 3D
            }
        }
    }
}
}
