// The settings classes read from their texts: defaults for what is absent or unreadable, with one
// warning per value that does not parse, and the account key kept out of every text.
using System.Globalization;
using GameScripts;
using GameScripts.Config;
using GameScripts.Net;
using NUnit.Framework;

namespace GameNetTests
{
    [TestFixture]
    public class SettingsTests
    {
        readonly LogRecorder log = new LogRecorder();

        [SetUp] public void Listen() { log.Start(); }
        [TearDown] public void StopListening() { log.Stop(); }

        static KeyValueConfig Parsed(string text)
        {
            var config = new KeyValueConfig { text = text };
            config.Parse();
            return config;
        }

        [Test]
        public void AMissingTextGivesEveryFileDefault()
        {
            var client = new ClientConfig();
            Assert.AreEqual(0, client.setting01);
            Assert.AreEqual(3, client.setting07);
            client.Load(new KeyValueConfig());
            Assert.AreEqual(int.MaxValue, client.setting01);
            Assert.AreEqual(10, client.setting07);
            Assert.AreEqual(30, client.setting21);
            Assert.AreEqual(ClientConfig.DefaultText, client.setting22);
            CollectionAssert.AreEqual(new[] { 20, 20, 20 }, new[] { client.setting24, client.setting25, client.setting26 });
            Assert.AreEqual(1, client.setting28);

            var address = new ServerAddressConfig();
            address.Load(new KeyValueConfig());
            Assert.AreEqual(ServerAddressConfig.DefaultLoginHost, address.loginHost);
            Assert.AreEqual(8080, address.loginPort);
            Assert.IsFalse(address.tls, "plain frames unless the settings ask for TLS");
            address.Load(Parsed("\uFEFFtls=1\ntlsCertificate=/no/such/file.crt"));
            Assert.IsTrue(address.tls);
            Assert.AreEqual("/no/such/file.crt", address.tlsCertificate);

            var modes = new ResourceModeConfig();
            modes.Load(new KeyValueConfig());
            CollectionAssert.AreEqual(new[] { -1, -1, -1 }, new[] { modes.resourceMode, modes.bundleMode, modes.lineIndex });

            var texts = new LoaderTextConfig();
            texts.Load(new KeyValueConfig());
            Assert.AreEqual(LoaderTextConfig.DefaultText, texts.loaderText18);
            CollectionAssert.IsEmpty(log.messages);
        }

        [Test]
        public void SettingsComeFromTheirKeysAndTheChainTakesTheValueBefore()
        {
            var client = new ClientConfig();
            client.Load(Parsed("\uFEFFsetting01=9\nsetting22=1,2,3\nsetting24 = 7\nsetting28 0\nfactor0=0.5\nfactor8=2.25\nextra=4"));
            Assert.AreEqual(9, client.setting01);
            Assert.AreEqual("1,2,3", client.setting22);
            CollectionAssert.AreEqual(new[] { 7, 7, 7 }, new[] { client.setting24, client.setting25, client.setting26 });
            Assert.AreEqual(0, client.setting28);
            CollectionAssert.AreEqual(new[] { 0.5f, 0f, 0f, 0f, 0f, 0f, 0f, 0f, 2.25f }, client.factors);

            var texts = new LoaderTextConfig();
            texts.Load(Parsed("\uFEFFloaderText01=Unpacking\nloaderText18=Done"));
            Assert.AreEqual("Unpacking", texts.loaderText01);
            Assert.AreEqual(LoaderTextConfig.DefaultText, texts.loaderText02);
            Assert.AreEqual("Done", texts.loaderText18);

            var modes = new ResourceModeConfig();
            modes.Load(Parsed("\uFEFFresourceMode=1\nbundleMode=2\nlineIndex=0"));
            CollectionAssert.AreEqual(new[] { 1, 2, 0 }, new[] { modes.resourceMode, modes.bundleMode, modes.lineIndex });
        }

        [Test]
        public void TheSingleInstanceAnswersTheStaticQueries()
        {
            Assert.AreEqual(0, ClientConfig.GetInt("extra"), "before loading");
            Assert.IsNull(ClientConfig.GetIntArray("extra"));
            Singleton<ClientConfig>.instance.Load(Parsed("\uFEFFfactor3=1.5\nextra=4\nlist=1,2\nsetting27=abc"));
            Assert.AreEqual(1.5f, ClientConfig.GetFactor(3));
            Assert.AreEqual(0f, ClientConfig.GetFactor(9));
            Assert.AreEqual(0f, ClientConfig.GetFactor(-1));
            Assert.AreEqual(4, ClientConfig.GetInt("extra"));
            Assert.AreEqual(4f, ClientConfig.GetFloat("extra"));
            CollectionAssert.AreEqual(new[] { 1, 2 }, ClientConfig.GetIntArray("list"));
            CollectionAssert.AreEqual(new[] { 1f, 2f }, ClientConfig.GetFloatArray("list"));
            Assert.AreEqual("abc", ClientConfig.Setting27);
            ClientConfig.Setting28 = 5;
            Assert.AreEqual(5, Singleton<ClientConfig>.instance.setting28);
        }

        [TestCase("70000")]
        [TestCase("0")]
        [TestCase("-80")]
        public void APortOutsideTheRangeKeepsTheDefaultAndWarns(string port)
        {
            var address = new ServerAddressConfig();
            address.Load(Parsed("\uFEFFloginHost=10.0.0.2\nloginPort=" + port));
            Assert.AreEqual("10.0.0.2", address.loginHost);
            Assert.AreEqual(8080, address.loginPort);
            Assert.AreEqual(1, log.messages.Count);
            StringAssert.Contains(port, log.messages[0]);

            address.Load(Parsed("\uFEFFloginPort=65535"));
            Assert.AreEqual(65535, address.loginPort);
        }

        [Test]
        public void AValueThatDoesNotParseGivesTheDefaultAndOneWarning()
        {
            KeyValueConfig config = Parsed("\uFEFFi=12x\nbig=99999999999\nf=1,5\nlist=1,x,3\nfl=0.5,,y");
            Assert.AreEqual(-1, config.GetInt("i", -1));
            Assert.AreEqual(3, config.GetInt("big", 3));
            Assert.AreEqual(2f, config.GetFloat("f", 2f));
            Assert.IsNull(config.GetIntArray("list"));
            Assert.IsNull(config.GetFloatArray("fl"));
            Assert.AreEqual(5, log.messages.Count);
            StringAssert.Contains("12x", log.messages[0]);
        }

        [Test]
        public void TheAccountKeyStaysInMemoryOnly()
        {
            AccountSettings.AccountName = "player";
            AccountSettings.AccountKey = "s3cret";
            Assert.AreEqual("s3cret", Singleton<AccountSettings>.instance.accountKey);
            Assert.AreEqual(1, AccountSettings.Option1);
            StringAssert.DoesNotContain("s3cret", Singleton<AccountSettings>.instance.ToString());
            CollectionAssert.IsEmpty(log.messages);
        }
    }
}
