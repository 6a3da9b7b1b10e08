// A straight line from (start time, start value) to (end time, end value) evaluated under a wrap
// mode: 0 and 1 play once, 2 loops, 4 ping-pongs, 8 clamps forever. Maps a state's time to a frame
// number; the start time is not subtracted (the kit always starts at 0).
using System;

namespace SpriteAnim
{
    [Serializable]
    public class AnimationLinearCurve
    {
        public const int WrapOnce = 1, WrapLoop = 2, WrapPingPong = 4, WrapClampForever = 8;

        public float startTime, endTime, startValue, endValue;
        public int wrapMode = WrapOnce;
        public float length;
        public float inverseLength;
        public bool valid;

        public AnimationLinearCurve() {}

        public AnimationLinearCurve(float startTime, float startValue, float endTime, float endValue)
        {
            wrapMode = WrapOnce;
            valid = false;
            Set(startTime, startValue, endTime, endValue);
        }

        public AnimationLinearCurve(AnimationLinearCurve source)
        {
            CopyFrom(source);
        }

        public void CopyFrom(AnimationLinearCurve source)
        {
            startTime = source.startTime;
            endTime = source.endTime;
            startValue = source.startValue;
            endValue = source.endValue;
            wrapMode = source.wrapMode;
            length = source.length;
            inverseLength = source.inverseLength;
            valid = source.valid;
        }

        public void Set(float startTime, float startValue, float endTime, float endValue)
        {
            this.startTime = startTime;
            this.startValue = startValue;
            this.endTime = endTime;
            this.endValue = endValue;
            length = endTime - startTime;
            valid = length > 0.0f;
            if (valid)
                inverseLength = 1.0f / length;
        }

        public float Evaluate(float time)
        {
            if (!valid)
                return startValue;
            float t;
            switch (wrapMode)
            {
            case WrapLoop:
                t = ((length + time % length) * inverseLength) % 1.0f;
                break;
            case WrapPingPong:
                float u = (Math.Abs(time) % (2.0f * length)) * inverseLength;
                t = u >= 1.0f ? 2.0f - u : u;
                break;
            case WrapClampForever:
                t = Clamp01(time * inverseLength);
                break;
            case 0:
            case WrapOnce:
                t = time * inverseLength;
                break;
            default:
                t = 0.0f;
                break;
            }
            return startValue + (endValue - startValue) * Clamp01(t);
        }

        static float Clamp01(float value) { return value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    }
}
