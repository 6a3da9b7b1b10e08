// The log lines a server's frame causes. While the dispatcher runs a frame's handler, every line
// written through here (the handlers' own, and the hub's and the game data's logs that they reach)
// passes the dispatcher's limiter under the frame's message id and the caller's constant key: a
// flood of one frame writes its line once per interval, the next one counting the lines held back.
// Outside a dispatch the lines are written as they come.
using System;
using TarnuEngine;

namespace GameScripts.Net
{
    public static class PeerLog
    {
        static readonly Action<string> warningSink = line => Debug.LogWarningMessage(line);
        static readonly Action<string> messageSink = line => Debug.LogMessage(line);

        static RepeatedLogLimiter limiter;
        static int messageId;

        // The frame whose handler runs now; the scope it replaces (a frame dispatched from inside
        // another's handler) comes back when this one ends.
        public struct FrameScope : IDisposable
        {
            readonly RepeatedLogLimiter outerLimiter;
            readonly int outerId;

            internal FrameScope(RepeatedLogLimiter frameLimiter, int frameId)
            {
                outerLimiter = limiter;
                outerId = messageId;
                limiter = frameLimiter;
                messageId = frameId;
            }

            public void Dispose()
            {
                limiter = outerLimiter;
                messageId = outerId;
            }
        }

        public static FrameScope During(RepeatedLogLimiter frameLimiter, int frameId) { return new FrameScope(frameLimiter, frameId); }

        // key: a constant of the caller, compared by reference; line: the whole line.
        public static void Write(string key, string line, Action<string> sink)
        {
            if (limiter == null)
            {
                sink(line);
                return;
            }
            int heldBack = limiter.Admit(key, messageId);
            if (heldBack >= 0)
                sink(line + RepeatedLogLimiter.HeldBackSuffix(heldBack));
        }

        public static void Warning(string key, string line) { Write(key, line, warningSink); }

        public static void Message(string key, string line) { Write(key, line, messageSink); }

        // A line that is its own constant key.
        public static void Warning(string text) { Write(text, text, warningSink); }

        public static void Message(string text) { Write(text, text, messageSink); }
    }
}
