// The stall time-out of an update download: the seconds of frames in which its progress did not
// move are summed, a frame that moves it starts the sum again, and more than the limit is a stall.
namespace GameScripts.Assets
{
    public class StallWatch
    {
        public const float LimitSeconds = 15.0f;

        public float stalledSeconds;
        float lastProgress = -1f;

        public void Reset()
        {
            stalledSeconds = 0f;
            lastProgress = -1f;
        }

        // One frame with the download's progress and the frame time; true once it has stalled.
        public bool Step(float progress, float frameSeconds)
        {
            if (progress == lastProgress)
                stalledSeconds += frameSeconds;
            else
                stalledSeconds = 0f;
            lastProgress = progress;
            return stalledSeconds > LimitSeconds;
        }
    }
}
