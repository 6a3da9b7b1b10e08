/*
 * Makes the forward and vertex-lit render loops through one shared factory without state.
 */
#include "Runtime/Camera/BuiltinRenderLoops.h"

#include "Runtime/Camera/ForwardRenderLoop.h"
#include "Runtime/Camera/VertexLitRenderLoop.h"

namespace
{
class BuiltinFactory : public RenderLoopFactory
{
public:
    // The leading :: selects the free function; without it the member would call itself forever.
    std::unique_ptr<RenderLoopPass> CreateForwardRenderLoop(RenderLoop& loop) override { return ::CreateForwardRenderLoop(loop); }
    std::unique_ptr<RenderLoopPass> CreateVertexLitRenderLoop(RenderLoop& loop) override
    {
        return ::CreateVertexLitRenderLoop(loop);
    }
};
} // namespace

RenderLoopFactory& BuiltinRenderLoopFactory()
{
    static BuiltinFactory factory;
    return factory;
}
