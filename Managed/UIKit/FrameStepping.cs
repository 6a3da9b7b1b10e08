// The stepping rule of the kit's flip-books: at most one frame per update once a frame's time has
// passed (a slow update carries the remainder over), every update without a frame rate, and back
// to the first frame after the last.
namespace UIKit
{
    public enum FrameStep
    {
        None,
        Next,
        // Back at frame 0 after the last frame.
        Wrapped,
    }

    public static class FrameStepping
    {
        public static FrameStep Advance(ref float elapsed, ref int frameIndex, int frameCount, int frameRate, float deltaTime)
        {
            elapsed += deltaTime;
            float step = frameRate > 0 ? 1.0f / frameRate : 0.0f;
            if (!(step < elapsed))
                return FrameStep.None;
            elapsed = step > 0.0f ? elapsed - step : 0.0f;
            if (++frameIndex < frameCount)
                return FrameStep.Next;
            frameIndex = 0;
            return FrameStep.Wrapped;
        }
    }
}
