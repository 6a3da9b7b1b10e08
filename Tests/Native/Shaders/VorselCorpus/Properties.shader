Shader "Test/Properties" {
Properties {
    _Color ("Main Color", Color) = (1, 0.5, 0)
    [HideInInspector] [Other] _Tint ("Tint", Color) = (0.1, 0.2, 0.3, 0.4)
    [hideininspector] _V ("V", Vector) = (1, 2, 3, 4)
    _FV ("Float vector", Float) = (5, 6, 7)
    _F ("Float", Float) = -2.5
    _X ("Range", Range (0, 2)) = 1
    _MainTex ("Base", 2D) = "white" { TexGen SphereMap Matrix [_Mat] LightmapMode Cube }
    _Cube ("Cube", Cube) = "" {}
    _Vol ("Volume", 3D) = "black" {}
    _X ("Duplicate", Rect) = "gray" {}
}
SubShader { Pass { } }
}
