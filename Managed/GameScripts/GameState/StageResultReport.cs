// The report of a won stage battle until the server has answered it. A report that could not go out,
// or whose answer the lost link took, waits for the link; once the game is entered again it goes
// out anew, and the server's answer settles it: its rewards (10602) count it, its refusal (2203, as
// for a battle it no longer holds open) does not. The result view shows which it is.
using System;

namespace GameScripts.GameState
{
    public static class StageResultReport
    {
        public enum Status { None, Sent, WaitingForLink, Resent, NotCounted }

        public const int RefusedCode = 2203;

        public static Status status;
        static Func<bool> send;

        // Raised on every change of the status, on the main thread.
        public static event Action Changed;

        // A won stage battle's report: sent now when the link stands, else kept for the link.
        public static void Begin(Func<bool> report)
        {
            send = report;
            Set(send() ? Status.Sent : Status.WaitingForLink);
        }

        public static void OnLinkLost()
        {
            if (status == Status.Sent || status == Status.Resent)
                Set(Status.WaitingForLink);
        }

        // The game is entered again after a lost link: a report that waits goes out.
        public static void OnGameEntered()
        {
            if (status == Status.WaitingForLink && send != null && send())
                Set(Status.Resent);
        }

        // The server's rewards for the battle: the report counted.
        public static void OnRewarded()
        {
            if (status == Status.Sent || status == Status.Resent)
                Finish(Status.None);
        }

        // The server's refusal of the result (a resent one: it no longer holds the battle open).
        public static void OnRefused(int code)
        {
            if (code == RefusedCode && (status == Status.Sent || status == Status.Resent))
                Finish(Status.NotCounted);
        }

        static void Finish(Status final)
        {
            send = null;
            Set(final);
        }

        static void Set(Status next)
        {
            if (status == next)
                return;
            status = next;
            if (Changed != null)
                Changed();
        }
    }
}
