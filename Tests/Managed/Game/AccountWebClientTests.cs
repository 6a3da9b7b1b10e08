// Channel 101's account web client: the saved pairs sent once each (first value of a key, request
// 65658), their files made user-only; the service's replies evaluated with their status apart from
// their text; signed requests and encoded queries against the loopback HTTPS peer; device names.
using GameScripts.Net;
using System.Collections.Generic;
using System.Diagnostics;
using System.IO;
using GameScreenBench;
using GameScripts.Net.AccountWeb;
using GameScripts.Screens;
using NUnit.Framework;
using TarnuEngine;

namespace GameTests
{
    [TestFixture]
    public class AccountWebClientTests
    {
        const int SavedPairRequest = 123002;
        const string Pairs = "k1:first\nk1:second value\nbroken\nk2:v3\n";

        // Two length-delimited text fields.
        static int FrameBytes(string key, string value) { return 2 + key.Length + 2 + value.Length; }

        static List<int> SentSizes(BenchServer server)
        {
            var sizes = new List<int>();
            foreach (string line in server.process.Transcript())
                if (line.Contains(" id=" + SavedPairRequest + " "))
                {
                    int at = line.IndexOf(" bytes=", System.StringComparison.Ordinal) + 7;
                    sizes.Add(int.Parse(line.Substring(at, line.IndexOf(' ', at) - at)));
                }
            return sizes;
        }

        static string Folder { get { return Application.persistentDataPath; } }

        static string Mode(string path)
        {
            var stat = Process.Start(new ProcessStartInfo("stat", "-c %a \"" + path + "\"") { RedirectStandardOutput = true, UseShellExecute = false });
            string mode = stat.StandardOutput.ReadToEnd().Trim();
            stat.WaitForExit();
            return mode;
        }

        // A store on files of this test's own (the tests run in parallel processes).
        static SavedPairStore Store(string test)
        {
            return new SavedPairStore { pairsFileName = test + "-" + SavedPairStore.PairsFileName, sentKeysFileName = test + "-" + SavedPairStore.SentKeysFileName };
        }

        static void ClearFiles(SavedPairStore store)
        {
            SavedPairStore.DeleteTextFile(Folder, store.pairsFileName);
            SavedPairStore.DeleteTextFile(Folder, store.sentKeysFileName);
        }

        [Test]
        public void SavedPairsGoOutOnceWithTheFirstValueOfEachKey()
        {
            SavedPairStore store = Store("resend");
            ClearFiles(store);
            string pairs = SavedPairStore.FullPath(Folder, store.pairsFileName);
            File.WriteAllText(pairs, Pairs);
            try
            {
                using (var bench = new ScreenBench())
                using (BenchServer server = bench.StartServer())
                {
                    server.Connect();
                    store.ResendSavedPairs();
                    server.WaitFor(SavedPairRequest, 2);
                    // The server does not decode the request: the sizes tell the values apart.
                    CollectionAssert.AreEqual(new[] { FrameBytes("k1", "first"), FrameBytes("k2", "v3") }, SentSizes(server));
                    string sentKeys = SavedPairStore.FullPath(Folder, store.sentKeysFileName);
                    Assert.AreEqual("k1\nk2\n", File.ReadAllText(sentKeys), "each sent key appended once");
                    Assert.AreEqual("600", Mode(sentKeys));
                    Assert.AreEqual(Pairs, File.ReadAllText(pairs), "the pairs file is kept");
                    Store("resend").ResendSavedPairs();
                    Assert.IsFalse(server.Pump(() => server.Requests().FindAll(r => r.id == SavedPairRequest).Count > 2, 300), "nothing is sent again");
                }
            }
            finally
            {
                ClearFiles(store);
            }
        }

        [Test]
        public void Channel101sSetUpCreatesAMissingPairsFileEmptyAndUserOnly()
        {
            SavedPairStore store = SavedPairStore.Instance;
            ClearFiles(store);
            using (new SignInBench("signInChannel", "101"))
                PluginMgr.InitChannel();
            string pairs = SavedPairStore.FullPath(Folder, store.pairsFileName);
            Assert.AreEqual("", File.ReadAllText(pairs));
            Assert.AreEqual("600", Mode(pairs));
            ClearFiles(store);
        }

        // reply text (null: a failed request) -> the evaluated result
        static readonly object[] Replies =
        {
            new object[] { "status=ok\r\nresult=granted", "granted" },
            new object[] { "status=ok|result=piped", "piped" },
            new object[] { "status=fail\nresult=denied", "" },
            new object[] { "status=maybe\nresult=x", "" },
            new object[] { "status=ok", "" },
            new object[] { "status\nresult", "" },
            new object[] { "", "" },
            new object[] { null, "" },
        };

        [TestCaseSource("Replies")]
        public void RepliesAreEvaluatedWithoutThrowing(string text, string expected)
        {
            AccountReply reply = text == null ? AccountReply.Failed("refused") : AccountReply.Received(text);
            Assert.AreEqual(expected, AccountService.Evaluate(reply));
        }

        [Test]
        public void DeviceNamesAreLongAndRandom()
        {
            string first = AccountService.MakeDeviceAccountName(), second = AccountService.MakeDeviceAccountName();
            Assert.GreaterOrEqual(first.Length, 32);
            StringAssert.IsMatch("^" + AccountService.DeviceNamePrefix + "[0-9a-f]{32}$", first);
            Assert.AreNotEqual(first, second);
        }

        [Test]
        public void ASignedRequestGoesOverHttpsAndQueriesAreEncoded()
        {
            using (var peer = new AccountServicePeer("status=ok\r\nresult=granted", "plain reply"))
            using (var road = new SignInBench(AccountService.HostSetting, "127.0.0.1:" + new System.Uri(peer.Url("/")).Port))
            {
                var client = road.bench.Child("account web").AddComponentOfType<AccountWebClient>();
                var service = new AccountService { key = AccountServicePeer.TestKey, client = client };
                string result = null;
                service.RequestSignedName("n m&x=1", value => result = value);
                Assert.IsTrue(AccountRoad.RunUntil(() => result != null));
                Assert.AreEqual("granted", result);
                Assert.IsTrue(peer.signatureMatched[0], "signed with the configured key");
                Assert.AreEqual("n m&x=1", AccountServicePeer.Field(peer.Forms[0], AccountService.NameField));
                StringAssert.StartsWith("POST " + AccountService.SignedNamePath + " ", peer.Requests[0]);

                var replies = new List<string>();
                client.EnqueueGet(peer.Url("/q"), new Dictionary<string, string> { { "a b", "c&d=e" } }, reply => replies.Add(reply.Text()));
                Assert.IsTrue(AccountRoad.RunUntil(() => replies.Count == 1));
                StringAssert.StartsWith("GET /q?a%20b=c%26d%3De HTTP/1.1", peer.Requests[1]);
            }
        }

        [Test]
        public void AFailedPostIsAFailureNotAnEmptySuccess()
        {
            string gone;
            using (var closed = new AccountServicePeer())
                gone = "127.0.0.1:" + new System.Uri(closed.Url("/")).Port;
            using (var road = new SignInBench(AccountService.HostSetting, gone))
            {
                var service = new AccountService { key = AccountServicePeer.TestKey, client = road.bench.Child("web").AddComponentOfType<AccountWebClient>() };
                AccountReply reply = null;
                service.RequestPlain("v", r => reply = r);
                Assert.IsTrue(AccountRoad.RunUntil(() => reply != null));
                Assert.IsFalse(reply.succeeded);
                Assert.IsNotNull(reply.error);
                Assert.AreEqual("", reply.text);
            }
        }
    }
}
