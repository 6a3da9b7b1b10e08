#line 40
#warning a note for the log
Shader "Test/FallbackOff" { SubShader { Pass { } } Fallback Off }
