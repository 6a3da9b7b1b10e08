// The report of a won stage battle through a lost link: when it goes out, waits and goes out again,
// and which answer settles it how.
using System.Collections.Generic;
using GameScripts.GameState;
using NUnit.Framework;
using Status = GameScripts.GameState.StageResultReport.Status;

namespace GameStateTests
{
    [TestFixture]
    public class StageResultReportTests
    {
        // (whether each send goes out, the events in order, the status at the end, the sends made)
        static readonly object[][] Cases =
        {
            new object[] { new[] { true }, "rewarded", Status.None, 1 },
            new object[] { new[] { true }, "entered", Status.Sent, 1 },
            new object[] { new[] { false }, "", Status.WaitingForLink, 1 },
            new object[] { new[] { false, false }, "entered", Status.WaitingForLink, 2 },
            new object[] { new[] { false, true }, "entered rewarded", Status.None, 2 },
            new object[] { new[] { true, true }, "lost entered refused", Status.NotCounted, 2 },
            new object[] { new[] { true, true }, "lost entered other-code rewarded", Status.None, 2 },
            new object[] { new[] { true }, "refused", Status.NotCounted, 1 },
            new object[] { new[] { true }, "rewarded lost entered", Status.None, 1 },
        };

        [TestCaseSource("Cases")]
        public void TheReportGoesOutUntilTheServerSettlesIt(bool[] goesOut, string events, Status final, int sends)
        {
            var made = new List<bool>();
            int changes = 0;
            System.Action counted = () => changes++;
            StageResultReport.Changed += counted;
            try
            {
                StageResultReport.Begin(() =>
                {
                    bool sent = goesOut[made.Count];
                    made.Add(sent);
                    return sent;
                });
                foreach (string e in events.Split(new[] { ' ' }, System.StringSplitOptions.RemoveEmptyEntries))
                    switch (e)
                    {
                    case "lost": StageResultReport.OnLinkLost(); break;
                    case "entered": StageResultReport.OnGameEntered(); break;
                    case "rewarded": StageResultReport.OnRewarded(); break;
                    case "refused": StageResultReport.OnRefused(StageResultReport.RefusedCode); break;
                    case "other-code": StageResultReport.OnRefused(2202); break;
                    }
                Assert.AreEqual(final, StageResultReport.status);
                Assert.AreEqual(sends, made.Count);
                Assert.Greater(changes, 0, "told");
            }
            finally
            {
                StageResultReport.Changed -= counted;
                StageResultReport.OnRewarded();
                StageResultReport.status = Status.None;
            }
        }
    }
}
