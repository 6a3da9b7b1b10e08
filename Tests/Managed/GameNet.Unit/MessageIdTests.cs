// The message id sets and their name tables: the relations between the sets, the bounds, and the
// texts the tables share.
using System;
using System.Collections.Generic;
using System.Linq;
using System.IO;
using System.Reflection;
using System.Text.RegularExpressions;
using GameScripts.Messages;
using NUnit.Framework;

namespace GameNetUnitTests
{
    [TestFixture]
    public class MessageIdTests
    {
        // The set's ids in declaration order, the bound (the last constant) apart.
        static List<int> Ids(Type set, out int bound)
        {
            List<int> values = set.GetFields(BindingFlags.Public | BindingFlags.Static)
                .Where(f => f.IsLiteral && f.FieldType == typeof(int))
                .Select(f => (int)f.GetRawConstantValue()).ToList();
            bound = values[values.Count - 1];
            values.RemoveAt(values.Count - 1);
            return values;
        }

        static int EntryCount(MsgNameTable table)
        {
            FieldInfo names = typeof(MsgNameTable).GetField("names", BindingFlags.NonPublic | BindingFlags.Instance);
            return ((Dictionary<int, string>)names.GetValue(table)).Count;
        }

        static string Name(MsgNameTable table, int id)
        {
            string name;
            Assert.IsTrue(table.TryGetName(id, out name), "no name for " + id);
            return name;
        }

        public static readonly object[] Sets =
        {
            new object[] { typeof(ClientMsgIds), new ClientMsgNames(), 230, 123004 },
            new object[] { typeof(ServerMsgIds), new ServerMsgNames(), 356, 30001 },
            new object[] { typeof(ClientMsgIdsV1), new ClientMsgNamesV1(), 173, 10205 },
            new object[] { typeof(ServerMsgIdsV1), new ServerMsgNamesV1(), 253, 10205 },
            new object[] { typeof(ClientMsgIdsV2), new ClientMsgNamesV2(), 161, 12203 },
            new object[] { typeof(ServerMsgIdsV2), new ServerMsgNamesV2(), 231, 12204 },
        };

        [TestCaseSource("Sets")]
        public void EachSetIsAscendingWithItsBoundAndItsTableNamesExactlyItsIds(Type set, MsgNameTable table, int count, int expectedBound)
        {
            int bound;
            List<int> ids = Ids(set, out bound);
            Assert.AreEqual(count, ids.Count);
            Assert.AreEqual(expectedBound, bound);
            Assert.AreEqual(ids.Max() + 1, bound);
            for (int i = 1; i < ids.Count; ++i)
                Assert.Less(ids[i - 1], ids[i]);
            Assert.AreEqual(count, EntryCount(table));
            Assert.AreEqual(count, ids.Select(id => Name(table, id)).Distinct().Count(), "texts are distinct");
            string none;
            Assert.IsFalse(table.TryGetName(bound, out none));
            Assert.IsNull(none);
        }

        [Test]
        public void TheClientSharesAllButEighteenIdsWithTheServer()
        {
            int bound;
            List<int> client = Ids(typeof(ClientMsgIds), out bound);
            HashSet<int> server = new HashSet<int>(Ids(typeof(ServerMsgIds), out bound));
            int[] clientOnly = { 10311, 10312, 10313, 10314, 10315, 10620, 10711, 10712, 11416, 12402, 12802, 20002,
                                 21108, 23000, 23100, 123001, 123002, 123003 };
            Assert.AreEqual(212, client.Count(server.Contains));
            CollectionAssert.AreEqual(clientOnly, client.Where(id => !server.Contains(id)).ToArray());
            Assert.IsFalse(server.Contains(1025));
            Assert.IsFalse(client.Contains(10108));
            Assert.IsTrue(server.Contains(1022), "1022 is a server id, though no event");
        }

        [Test]
        public void TheBattleEventIdsAreTheServerIdsTheRouterSeesUnwrapped()
        {
            CollectionAssert.AreEqual(new[] { 1026, 1027, 1028, 11311 },
                new[] { ServerMsgIds.SetArea, ServerMsgIds.PlayerPos, ServerMsgIds.Buffers, ServerMsgIds.MultiplePVEEnd });
            Assert.AreEqual(1000, ServerMsgIds.Move);
        }

        [Test]
        public void EverySecondNumberingIdIsACurrentIdWithTheSameText()
        {
            int bound;
            var client = new ClientMsgNames();
            var clientV2 = new ClientMsgNamesV2();
            List<int> clientIds = Ids(typeof(ClientMsgIdsV2), out bound);
            foreach (int id in clientIds.Where(id => id != 10108))
                Assert.AreEqual(Name(client, id), Name(clientV2, id), "client " + id);
            string none;
            Assert.IsFalse(client.TryGetName(10108, out none));

            var server = new ServerMsgNames();
            var serverV2 = new ServerMsgNamesV2();
            foreach (int id in Ids(typeof(ServerMsgIdsV2), out bound))
                Assert.AreEqual(Name(server, id), Name(serverV2, id), "server " + id);
        }

        static IEnumerable<KeyValuePair<int, int>> Pairs(params int[] firstIdAndCurrentIdAndLength)
        {
            for (int i = 0; i < firstIdAndCurrentIdAndLength.Length; i += 3)
                for (int k = 0; k < firstIdAndCurrentIdAndLength[i + 2]; ++k)
                    yield return new KeyValuePair<int, int>(firstIdAndCurrentIdAndLength[i] + k, firstIdAndCurrentIdAndLength[i + 1] + k);
        }

        static void AssertSharedTexts(MsgNameTable v1, MsgNameTable current, Type v1Set, List<KeyValuePair<int, int>> pairs, MsgNameTable[] others)
        {
            foreach (var pair in pairs)
                Assert.AreEqual(Name(current, pair.Value), Name(v1, pair.Key), pair.Key + " and " + pair.Value);
            // No other text of the V1 table occurs in any other table.
            var shared = new HashSet<int>(pairs.Select(p => p.Key));
            var otherTexts = new HashSet<string>();
            foreach (MsgNameTable other in others)
                foreach (Type set in new[] { typeof(ClientMsgIds), typeof(ServerMsgIds), typeof(ClientMsgIdsV1), typeof(ServerMsgIdsV1), typeof(ClientMsgIdsV2), typeof(ServerMsgIdsV2) })
                {
                    int bound;
                    foreach (int id in Ids(set, out bound))
                    {
                        string text;
                        if (other.TryGetName(id, out text))
                            otherTexts.Add(text);
                    }
                }
            int bound1;
            foreach (int id in Ids(v1Set, out bound1).Where(id => !shared.Contains(id)))
                Assert.IsFalse(otherTexts.Contains(Name(v1, id)), "V1 text of " + id);
        }

        [Test]
        public void TheFirstNumberingSharesOnlyItsListedTextsUnderOtherIds()
        {
            var client = new ClientMsgNames();
            var server = new ServerMsgNames();
            var clientV1 = new ClientMsgNamesV1();
            var serverV1 = new ServerMsgNamesV1();
            MsgNameTable[] all = { client, server, clientV1, serverV1, new ClientMsgNamesV2(), new ServerMsgNamesV2() };

            var clientPairs = Pairs(2047, 10206, 1, 2048, 10207, 1, 2049, 10116, 1, 2088, 10102, 1, 3010, 11001, 3, 3015, 11006, 1,
                3019, 11007, 1, 3020, 11008, 1, 6001, 11301, 3, 6006, 11306, 1, 6014, 11310, 1, 8000, 11401, 1, 8001, 11402, 1,
                8003, 11404, 4, 8008, 11408, 1, 8012, 11409, 1, 9001, 11501, 1, 10100, 11601, 3, 10200, 11701, 1, 10202, 11703, 1).ToList();
            Assert.AreEqual(29, clientPairs.Count);
            AssertSharedTexts(clientV1, client, typeof(ClientMsgIdsV1), clientPairs, all.Where(t => t != clientV1).ToArray());

            var serverPairs = Pairs(1, 10105, 1, 2047, 10213, 1, 2048, 10214, 1, 2050, 10104, 1, 8012, 11412, 1).ToList();
            AssertSharedTexts(serverV1, server, typeof(ServerMsgIdsV1), serverPairs, all.Where(t => t != serverV1).ToArray());

            int bound;
            var clientNumbers = new HashSet<int>(Ids(typeof(ClientMsgIdsV1), out bound));
            Assert.AreEqual(166, Ids(typeof(ServerMsgIdsV1), out bound).Count(clientNumbers.Contains));
            Assert.AreEqual(0, Ids(typeof(ClientMsgIdsV1), out bound)[0]);
            Name(clientV1, 0);
            Name(serverV1, 0);
        }

        [Test]
        public void ALookupOfAMissingIdCreatesNothing()
        {
            var names = new ClientMsgNames();
            string name;
            Assert.IsFalse(names.TryGetName(ServerMsgIds.Move, out name));
            Assert.IsFalse(names.TryGetName(ServerMsgIds.Move, out name));
            Assert.AreEqual(230, EntryCount(names));
            Assert.IsTrue(names.TryGetName(ClientMsgIds.Req11101, out name));
        }

        // The generated request senders use client ids only, every one of them named, so the
        // network client refuses none (the numbers below 10000 of the sender table are mapped).
        [Test]
        public void EveryGeneratedSenderSendsUnderANamedClientId()
        {
            string code = File.ReadAllText(Path.Combine(Environment.GetEnvironmentVariable("TARNU_BINARY_DIR"), "Managed/GameScripts/MsgSender.Generated.cs"));
            List<int> ids = Regex.Matches(code, @"ClientMsgIds\.Req(\d+)").Cast<Match>()
                .Select(m => int.Parse(m.Groups[1].Value)).Distinct().ToList();
            Assert.Greater(ids.Count, 190);
            var names = new ClientMsgNames();
            string name;
            CollectionAssert.IsEmpty(ids.Where(id => !names.TryGetName(id, out name)));
        }
    }
}
