// The union messages of the created union, the union list, an application's state and the
// applicants, pushed by the test server into the hub's union model with their events.
using System.Collections.Generic;
using System.Linq;
using GameScreenBench;
using GameScripts.Net;
using NUnit.Framework;

namespace GameTests
{
    [TestFixture]
    public class UnionListHandlerTests
    {
        public const int PushUnionLists = 911410;

        [Test]
        public void TheServersUnionListsReachTheModelAndRaiseTheirEvents()
        {
            using (var union = new UnionBench())
            using (BenchServer server = union.bench.StartServer())
            {
                server.Connect();
                UnionModel model = UnionBench.Union;
                var events = new List<string>();
                System.Action created = () => events.Add("created " + model.unionName);
                System.Action listed = () => events.Add("list " + model.unionList.Count);
                System.Action<long, int> state = (id, value) => events.Add("state " + id + "=" + value);
                System.Action applicants = () => events.Add("applicants " + model.applicants.Count);
                model.UnionCreated += created;
                model.UnionListReceived += listed;
                model.ApplyStateChanged += state;
                model.ApplicationsArrived += applicants;
                try
                {
                    server.Trigger(PushUnionLists);
                    Assert.IsTrue(server.Pump(() => events.Count == 4), string.Join("; ", events.ToArray()));
                }
                finally
                {
                    model.UnionCreated -= created;
                    model.UnionListReceived -= listed;
                    model.ApplyStateChanged -= state;
                    model.ApplicationsArrived -= applicants;
                }
                CollectionAssert.AreEqual(new[] { "created Pine", "list 2", "state 911=0", "applicants 2" }, events);
                Assert.AreEqual(901, model.unionId);
                Assert.AreEqual(3, model.myPosition, "the creator holds the joined position");
                Assert.AreEqual(new long[] { UnionBench.OwnId }, model.members.Select(m => m.Field2).ToArray());
                Assert.AreEqual("Ash", model.GetUnionName(911));
                Assert.AreEqual(0, model.unionList.Single(u => u.Field1 == 911).Field11, "the state reached the listed union");
                CollectionAssert.AreEqual(new long[] { 51, 52 }, model.applicants.Select(a => a.Field2).ToArray());
            }
        }
    }
}
