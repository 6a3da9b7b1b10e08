#pragma once
// What both GL ES devices share for their render-state objects: the engine's compare, stencil,
// blend-factor and blend-equation codes as GL enums, and the state-object maps' lookup.

#include <memory>

#include "Runtime/GfxDevice/GfxDeviceTypes.h"
#include "Runtime/GfxDevice/opengles/GLES2Functions.h"

// The state object kept for a descriptor, made on first request.
template<class Object, class Map, class Descriptor>
Object* FindOrInsertStateObject(Map& map, const Descriptor& descriptor)
{
    auto found = map.find(descriptor);
    if (found == map.end())
        found = map.emplace(descriptor, std::make_unique<Object>(descriptor)).first;
    return found->second.get();
}

// Engine codes to GL enums; out-of-range codes give GL_NONE.
GLenum CompareFunctionToGL(int function);
GLenum StencilOpToGL(int operation);
GLenum BlendFactorToGL(int factor);
GLenum BlendEquationToGL(int equation);
