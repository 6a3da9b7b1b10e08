#pragma once
// The engine's render loops behind the dispatcher: the forward and the vertex-lit loop, made for
// each camera's RenderLoop record. Installed when the camera class initialises.

class RenderLoopFactory;

RenderLoopFactory& BuiltinRenderLoopFactory();
