// The bench's test server: requests read back as id and decoded fields, and a pushed server message
// that the real dispatcher applies.
using GameScreenBench;
using GameScripts.Net;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class BenchServerTests
    {
        [Test]
        public void ARequestReadsBackAndAPushedReplyReachesItsHandler()
        {
            using (var bench = new ScreenBench())
            using (BenchServer server = bench.StartServer())
            {
                var controller = new GameObject(GlobalController.ObjectName).AddComponentOfType<GlobalController>();
                try
                {
                    server.Connect();
                    MsgSender.Send10102("", "", 3, "bench-token", "", "10001");
                    BenchRequest signIn = server.WaitFor(10102, 1)[0];
                    Assert.AreEqual(new[] { "bench-token", "10001", "3" }, new[] { signIn.Field(3), signIn.Field(5), signIn.Field(7) });

                    controller.missedReplies = 2;
                    server.Trigger(BenchServer.PushHeartbeatReply);
                    Assert.IsTrue(server.Pump(() => controller.heartbeatState == 2), "the reply reached the dispatcher");
                    Assert.AreEqual(0, controller.missedReplies);
                }
                finally
                {
                    TarnuEngine.Object.DestroyImmediateDefault(controller.GameObjectGetter());
                    GlobalController.Instance = null;
                }
            }
        }
    }
}
