// Steps the coroutines due together in one call from the engine, so that a frame's coroutines
// cost one entry into managed code instead of two each. The engine shares, in its own memory, the
// count of entries begun, their cancelled flags and a step record each; a step the driver cannot
// finish alone (the coroutine ended, or yielded anything but null or a wait the engine schedules
// from the record) ends the call with the yielded value, and the engine continues after it.
using System.Collections;

namespace TarnuEngine
{
    internal static unsafe class CoroutineDriver
    {
        // Step record states; the engine reads them after the call (CoroutineBatch.cpp).
        const int Stopped = 1;
        const int NextFrame = 2;
        const int AfterSeconds = 3;
        const int FixedStep = 4;
        const int EndOfFrame = 5;
        const int Finished = 6;
        const int Yielded = 7;

        struct StepRecord
        {
            public int state;
            public float seconds;
            public void** owner;   // the coroutine's owner slot: null once it was stopped
        }

        static object StepBatch(System.IntPtr startedAddress, System.IntPtr cancelledAddress, System.IntPtr stepsAddress, IEnumerator[] enumerators, int count)
        {
            int* started = (int*)startedAddress;
            byte* cancelled = (byte*)cancelledAddress;
            StepRecord* steps = (StepRecord*)stepsAddress;
            for (int i = *started; i < count; i = *started)
            {
                *started = i + 1;
                if (cancelled[i] != 0)
                    continue;
                StepRecord* step = steps + i;
                IEnumerator enumerator = enumerators[i];
                if (!enumerator.MoveNext())
                {
                    step->state = Finished;
                    return null;
                }
                if (*step->owner == null)
                {
                    step->state = Stopped;
                    continue;
                }
                object value = enumerator.Current;
                if (*step->owner == null)
                    step->state = Stopped;
                else if (value == null)
                    step->state = NextFrame;
                else if (!Classify(value, step))
                    return value;
            }
            return null;
        }

        static bool Classify(object value, StepRecord* step)
        {
            WaitForSeconds seconds = value as WaitForSeconds;
            if (seconds != null)
            {
                step->state = AfterSeconds;
                step->seconds = seconds.m_Seconds;
                return true;
            }
            if (value is WaitForFixedUpdate)
                step->state = FixedStep;
            else if (value is WaitForEndOfFrame)
                step->state = EndOfFrame;
            else
                step->state = Yielded;
            return step->state != Yielded;
        }
    }
}
