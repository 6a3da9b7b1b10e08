Shader "Test/Structure" {
Category {
    Tags { "Queue" = "Transparent" }
    Lighting On
    Category {
        ZWrite Off
        SubShader {
            LOD 100
            Pass { }
            UsePass "Other/Shader/BASE"
            GrabPass { }
            GrabPass { Name "grab" "_First" "_Second" Tags { "LightMode" = "Always" } }
        }
        Fallback "Inner"
    }
    SubShader { Pass { Tags { "Queue" = "Geometry" } } }
    Dependency "BaseMapShader" = "Diffuse/Base"
}
Fallback "Diffuse", 1
CustomEditor "MyEditor"
Dependency "Details" = "Detail/Shader"
SubShader { Pass { } }
}
